#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace gh {

using SceneBuilder = std::function<void(Scene&)>;

// The frame loop and the scene manager: one thread, one current scene, objects kept across
// scenes, routines resumed on the game clock.
class Engine {
  public:
    explicit Engine(Services services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Services& GetServices() { return services_; }
    RoutineRunner& Routines() { return routines_; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> SceneNames() const;
    // Asks for a scene change; it happens at the end of the current frame (or at once when
    // no frame is running). Unknown names are refused.
    bool LoadScene(const std::string& name);
    Scene* CurrentScene() const { return current_.get(); }
    // Objects that survive scene changes (music, sound), one of each name.
    Node& Persistent() { return persistentScene_->Root(); }
    // Looks in the current scene, then among the kept objects.
    Node* FindObject(std::string_view name) const;

    // --- time ---
    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    int64_t FrameCount() const { return frameCount_; }

    // --- the frame ---
    void QueueInput(const InputEvent& event);
    // Work run at the input stage of the next frame, after its queued events: scripted
    // presses and clicks go through here so that scene changes they cause wait for the frame
    // end, as a player's would.
    void Post(std::function<void()> action);
    // One frame: input, routines, starts and updates, deferred destruction, scene change,
    // layout. The caller renders afterwards.
    void Frame(double deltaSeconds);
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Advance(double seconds);
    static constexpr double kFrameStep = 1.0 / 60.0;
    // Game frames one call of Frame runs, each a whole frame of `deltaSeconds` (a faster battle
    // runs the very frames of a slow one, only more of them at a time). Input goes to the first;
    // a scene change ends the run and sets it back to 1.
    void SetFrameRepeat(int32_t frames) { frameRepeat_ = std::max<int32_t>(frames, 1); }
    int32_t FrameRepeat() const { return frameRepeat_; }
    // The longest single advance: a day of game time, far beyond any wait the rules have.
    static constexpr double kMaxAdvanceSeconds = 86400.0;

    InputDispatcher& Input() { return *input_; }

    // Tells every started behaviour, the kept ones first, that the game goes to the background
    // or comes back; repeated news of the same state is dropped.
    void NotifyPause(bool paused);
    bool Paused() const { return paused_; }

  private:
    void ApplyPendingScene();
    void Step(double deltaSeconds, bool withInput);

    Services services_;
    RoutineRunner routines_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistentScene_;
    std::string pendingScene_;
    bool inFrame_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    int64_t frameCount_ = 0;
    int32_t frameRepeat_ = 1;
    int64_t sceneLoads_ = 0;
    std::unique_ptr<InputDispatcher> input_;
    std::vector<InputEvent> pendingInput_;
    std::vector<std::function<void()>> pendingActions_;
};

}  // namespace gh
