#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps every finished run's figures for the summary, and says on stderr what has finished.
class Collector : public benchmark::BenchmarkReporter {
public:
    struct Result {
        std::string name;  // "sim/Level1"
        std::map<std::string, double> figures;
        std::string label;
        std::string error;
    };
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    const std::vector<Result>& Results() const { return results_; }

private:
    std::vector<Result> results_;
};

// The table of every figure against its goal, in Markdown. `failed` counts the goals missed.
std::string SummaryTable(const std::vector<Collector::Result>& results, int& failed);
// The machine, its load and display and the build the figures come from, in Markdown.
std::string MachineText(const std::string& display, double benchMinutes);
// The whole page: how it was measured, the machine, the table.
std::string PerformancePage(const std::string& table, const std::string& machine);

}  // namespace bench
