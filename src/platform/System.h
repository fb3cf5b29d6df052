#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

// What the game asks of the operating system beyond files and time.
class System {
  public:
    virtual ~System() = default;
    // Opens an https link in the browser; anything else is refused.
    bool OpenLink(const std::string& url);
    virtual void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The part of the canvas that no notch or rounded corner covers.
    virtual Rect SafeArea() const { return {0, 0, kCanvasWidth, kCanvasHeight}; }
    static bool IsAllowedLink(const std::string& url);

    std::vector<std::string> openedLinks;

  protected:
    virtual bool LaunchBrowser(const std::string& url);

  private:
    bool quitRequested_ = false;
};

}  // namespace gh
