#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gh {

class Node;
class Scene;

// Services the shell calls but does not own; each stays empty until its owner fills it, and
// the shell then simply goes without.
struct ShellHooks {
    // Brings a loaded global state up to the running game's version and saves it.
    static inline std::function<void()> updateGame;
    // Takes the messages waiting for the player (a save file that could not be read or
    // written), oldest first; the home screen shows them.
    static inline std::function<std::vector<std::string>()> takeNotices;
    // Offers the tutorial with that id on the scene, lifting `highlight` (may be null) above
    // the darkened screen.
    static inline std::function<void(Scene& scene, const std::string& tutorialId, Node* highlight)>
        offerTutorial;

    // Hides the tutorial popup of the scene, if one is shown.
    static inline std::function<void(Scene& scene)> hideTutorial;

    static std::vector<std::string> TakeNotices() {
        return takeNotices ? takeNotices() : std::vector<std::string>{};
    }
    static void HideTutorial(Scene& scene) {
        if (hideTutorial)
            hideTutorial(scene);
    }
    static void OfferTutorial(Scene& scene, const std::string& tutorialId,
                              Node* highlight = nullptr) {
        if (offerTutorial)
            offerTutorial(scene, tutorialId, highlight);
    }
};

}  // namespace gh
