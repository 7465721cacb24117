/*
 * Runs a program to its end in a process of its own and brings back its exit status, output, peak
 * memory and wall time; its other half serves the child, which opens the game in a window and
 * answers with one JSON line. SpawnChild puts --child=NAME in front of the arguments and goes
 * through Spawn. What the child prints with PrintJson, Json() reads back from the captured stdout,
 * so the answer has to be the last thing printed there.
 */
#include "Child.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Bench.h"
#include "engine/app/App.h"
#include "game/GameApp.h"
#include "support/TempDir.h"

extern char** environ;

namespace bench {

int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Lines printed before the answer are passed over: "loading\n{}\n" gives the empty object. With no
// output, or a last line that isn't JSON, the parser throws nothing and returns a discarded value,
// which fails a caller's is_object().
nlohmann::json ChildResult::Json() const {
    std::string last;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return nlohmann::json::parse(last, nullptr, false);
}

std::string ChildResult::ErrHead() const {
    return "exit " + std::to_string(status) + ": " + err.substr(0, 400);
}

ChildResult Spawn(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env, int64_t* startedNs) {
    ChildResult r;
    testing_support::TempDir io("shouty-bench");
    // Output goes to files, so a child that writes a lot can't block on a full pipe while wait4
    // waits for it.
    const std::string outFile = io.path() + "/out", errFile = io.path() + "/err";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must not change until posix_spawn has
    // returned; the same holds for envs and envp.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    for (const auto& add : env) {
        // The key keeps its '=', so "A=1" replaces an inherited "A=0" but leaves "AB=2" alone.
        const std::string key = add.substr(0, add.find('=') + 1);
        std::erase_if(envs, [&](const std::string& e) { return e.rfind(key, 0) == 0; });
        envs.push_back(add);
    }
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int64_t t0 = MonotonicNs();
    if (startedNs) *startedNs = t0;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // On a failed start status stays -1 and the figures 0, though startedNs is already set.
    if (rc != 0) {
        r.err = "can't start " + program;
        return r;
    }
    int st = 0;
    rusage ru{};
    // wait4 gives the usage of this one child, not a maximum over all those run so far. A child
    // ended by a signal gets -1.
    if (wait4(pid, &st, 0, &ru) == pid) {
        r.wallMs = static_cast<double>(MonotonicNs() - t0) / 1e6;
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.maxRssKb = ru.ru_maxrss;
    }
    auto slurp = [](const std::string& f) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    return r;
}

ChildResult SpawnChild(const std::string& name, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, int64_t* startedNs) {
    std::vector<std::string> all{"--child=" + name};
    all.insert(all.end(), args.begin(), args.end());
    return Spawn(Config().self, all, env, startedNs);
}

int RunGameInWindow(const std::vector<std::string>& args, std::function<void(engine::Engine&)> start,
                    engine::PresentedHook presented) {
    engine::GameHooks hooks = game::MakeGameHooks();
    auto gameStart = hooks.start;
    // The game's own hook is held by a copy, as calling hooks.start from here would call this
    // lambda again.
    hooks.start = [gameStart, start](engine::Engine& e, const engine::Options& o) {
        if (gameStart) gameStart(e, o);
        if (start) start(e);
    };
    hooks.presented = std::move(presented);
    return engine::RunApp(args, hooks);
}

void CloseWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void PrintJson(const nlohmann::json& j) {
    std::cout << j.dump() << std::endl;
}

std::string RendererLine(const std::string& log) {
    // The added newline lets one search match only at the start of a line, the log's first
    // included. If no newline follows, substr takes the rest.
    const std::string all = "\n" + log;
    const auto at = all.find("\nrenderer ");
    return at == std::string::npos ? "" : all.substr(at + 1, all.find('\n', at + 1) - at - 1);
}

// The folder must exist already. The temporary stream closes with its statement, so the file is
// complete before a child can read it.
std::string ReturningPlayer(const std::string& dir) {
    std::ofstream(dir + "/prefs.json") << "{\"ints\": {\"gameFlash0\": 1, \"mainMenu\": 1}}\n";
    return dir;
}

}  // namespace bench
