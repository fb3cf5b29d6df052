#pragma once

#include <string>
#include <vector>

namespace gh {

// The pictures the screens name themselves rather than through a record: `content check`
// reports any of them missing, and any picture under UI/ that is not one of them.
std::vector<std::string> ScreenPictures();

}  // namespace gh
