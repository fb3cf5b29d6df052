#pragma once

#include <string>

#include "platform/System.h"

namespace gh {

// The operating system as SDL reaches it: links through SDL's URL opener (the browser on the
// desktop, the phone's own handler on Android and iOS) and SDL's log.
class SdlSystem final : public System {
  public:
    void Log(const std::string& line) override;

  protected:
    bool LaunchBrowser(const std::string& url) override;
};

}  // namespace gh
