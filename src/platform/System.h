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
    // The part of the canvas that no notch or rounded corner covers.
    virtual Rect SafeArea() const { return safeArea_; }
    // Insets in canvas units from each edge (a simulated notch, or what the phone reports);
    // insets that leave no room are refused.
    bool SetSafeInsets(float left, float top, float right, float bottom);
    static bool IsAllowedLink(const std::string& url);
    // The platform's log: one diagnostic line.
    virtual void Log(const std::string& line);

    std::vector<std::string> openedLinks;
    std::vector<std::string> logLines;

  protected:
    virtual bool LaunchBrowser(const std::string& url);

  private:
    bool quitRequested_ = false;
    Rect safeArea_{0, 0, kCanvasWidth, kCanvasHeight};
};

}  // namespace gh
