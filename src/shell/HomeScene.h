#pragma once

namespace gh {

class Scene;

// The home screen: guild, badges and one button per screen.
void BuildHomeScene(Scene& scene);

}  // namespace gh
