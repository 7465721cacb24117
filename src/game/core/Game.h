#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The bootstrap on the first scene: fixes the process-wide flags, may wipe the records, creates the
// advertisement client and, 0.1 s later, leaves for the intro story (first run) or the main menu.
class Game : public engine::Behaviour {
public:
    bool gameRelease = false;
    std::string toDate;
    bool clearRms = false;

    static bool release;
    static bool demo;
    static bool isPc;
    // --demo on the command line: demo mode whatever the scene says.
    static bool forceDemo;

    // Marks a button as locked behind a rewarded video; returns the icon, or null.
    static engine::Node* AddAdIcon(engine::Node* par);
    static void RemoveObj(engine::Node* tr);
    static void ResetStatics();

protected:
    void Start() override;
};

}  // namespace game
