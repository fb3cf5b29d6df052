#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

// What the game asks of the operating system beyond files and time.
class System {
  public:
    virtual ~System() = default;
    // Opens an https link in the browser; anything else is refused and logged.
    bool OpenLink(const std::string& url);
    virtual void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The part of the canvas that no notch or rounded corner covers. The renderers fit the
    // whole canvas inside the screen's insets, so this is the whole canvas unless a platform
    // reports less.
    virtual Rect SafeArea() const { return {0, 0, kCanvasWidth, kCanvasHeight}; }
    // The edges of the screen a notch or rounded corners cover (a simulated notch, or what the
    // phone reports), in canvas units; insets that leave less than half the screen are refused.
    bool SetScreenInsets(const Insets& insets);
    const Insets& ScreenInsets() const { return insets_; }
    static bool IsAllowedLink(const std::string& url);
    // The platform's log: one diagnostic line.
    virtual void Log(const std::string& line);

    std::vector<std::string> openedLinks;
    std::vector<std::string> logLines;

  protected:
    virtual bool LaunchBrowser(const std::string& url);

  private:
    bool quitRequested_ = false;
    Insets insets_{};
};

}  // namespace gh
