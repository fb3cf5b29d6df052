#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace gh {

class Resources;
class Scene;
class ScrollList;

// The news screen ("NewsScene"): every entry of the game's news, newest first. Opening it
// counts every entry as read and saves, which clears the home screen's badge.
class NewsManager : public Behaviour {
  public:
    struct Entry {
        std::string id;
        std::string title;
        std::string text;
    };

    ScrollList* newsList = nullptr;
    Node* noNewsInfo = nullptr;

    void Start() override;
    void GoToHomeScene();

    // The entries of GlobalData.newsIds as authored under "News/"; an id without a readable
    // entry shows its id alone.
    static std::vector<Entry> LoadNews(const Resources* resources);
};

void BuildNewsScene(Scene& scene);

}  // namespace gh
