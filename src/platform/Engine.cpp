/*
 * Drives the game in steps and swaps scenes between them. Queued input, posted actions, routines
 * and behaviours all run inside Step with inFrame_ set, so a LoadScene from any of them only
 * stores a name. ApplyPendingScene carries it out once the step's work is over, when no loop still
 * walks the old scene.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Input.h"

namespace gh {

Engine::Engine(Services services)
    : services_(services),
      persistentScene_(std::make_unique<Scene>("Persistent", *this)),
      input_(std::make_unique<InputDispatcher>(*this)) {}

// The scenes are torn down by hand while the dispatcher and the routine runner still exist. Member
// order alone would destroy input_ first, as it is declared after the scenes.
Engine::~Engine() {
    input_->Reset();
    current_.reset();
    persistentScene_.reset();
    routines_.StopAll();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name))
        return false;
    // A second request in the same frame replaces the first. Naming the current scene is allowed
    // and builds it anew.
    pendingScene_ = name;
    if (!inFrame_)
        ApplyPendingScene();
    return true;
}

void Engine::ApplyPendingScene() {
    if (pendingScene_.empty())
        return;
    const std::string name = std::move(pendingScene_);
    // A moved-from string has no guaranteed content, and the empty name is what marks "nothing
    // pending".
    pendingScene_.clear();
    ++sceneLoads_;
    frameRepeat_ = 1;
    // The dispatcher points at nodes of the old scene, so it must let go before they are
    // destroyed.
    input_->Reset();
    current_.reset();
    current_ = std::make_unique<Scene>(name, *this);
    builders_.at(name)(*current_);
    // Starts run on nodes that are already laid out; the second pass takes in what they changed.
    current_->Layout();
    current_->RunPendingStarts();
    current_->Layout();
}

Node* Engine::FindObject(std::string_view name) const {
    if (current_ != nullptr) {
        if (Node* n = current_->FindObject(name))
            return n;
    }
    return persistentScene_->Root().Find(name);
}

void Engine::QueueInput(const InputEvent& event) {
    pendingInput_.push_back(event);
}

void Engine::Post(std::function<void()> action) {
    pendingActions_.push_back(std::move(action));
}

void Engine::Frame(double deltaSeconds) {
    // The repeat is read afresh after each step: a battle may speed up, slow down or end in one.
    for (int32_t done = 0; done < frameRepeat_; ++done) {
        // The counter also notices a reload of the same scene. It ends the run even if the new
        // scene has already asked for a higher repeat.
        const int64_t loads = sceneLoads_;
        Step(deltaSeconds, done == 0);
        if (sceneLoads_ != loads)
            break;
    }
}

void Engine::Step(double deltaSeconds, bool withInput) {
    inFrame_ = true;
    deltaTime_ = deltaSeconds;
    time_ += deltaSeconds;
    ++frameCount_;
    if (withInput) {
        // The queue is swapped out so that events queued during dispatch wait for the next frame
        // instead of growing the list being walked. Actions are swapped only after the events, so
        // one posted by an event still runs in this step.
        std::vector<InputEvent> events;
        events.swap(pendingInput_);
        for (const auto& e : events)
            input_->Dispatch(e);
        std::vector<std::function<void()>> actions;
        actions.swap(pendingActions_);
        for (const auto& action : actions)
            action();
    }
    routines_.Tick(time_);
    for (Scene* scene : {persistentScene_.get(), current_.get()}) {
        if (scene == nullptr)
            continue;
        scene->RunPendingStarts();
        scene->RunUpdates();
        scene->FlushDestroyed();
    }
    inFrame_ = false;
    ApplyPendingScene();
    if (current_ != nullptr)
        current_->Layout();
}

namespace {

// Inactive nodes are told too; only destroyed ones are skipped, with their subtree. The loops go
// by index and reread the size because a handler may add behaviours or children.
void NotifyTree(Node& node, bool paused) {
    if (node.IsDestroyed())
        return;
    for (size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour* b = node.Behaviours()[i].get();
        if (b->Started())
            b->OnApplicationPause(paused);
    }
    for (size_t i = 0; i < node.Children().size(); ++i)
        NotifyTree(*node.Children()[i], paused);
}

}  // namespace

void Engine::NotifyPause(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    NotifyTree(persistentScene_->Root(), paused);
    if (current_ != nullptr)
        NotifyTree(current_->Root(), paused);
}

void Engine::Advance(double seconds) {
    // Whole frames, so that waits end on the same frame whatever the caller's step. A step that
    // is not a number or lies outside what a caller may ask for runs no frame or the most.
    if (!(seconds > 0.0))
        return;
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames, while 0.008 s is 0.48 of a
    // frame and gives none.
    const auto frames =
        static_cast<int64_t>(std::min(seconds, kMaxAdvanceSeconds) / kFrameStep + 0.5);
    for (int64_t i = 0; i < frames; ++i)
        Frame(kFrameStep);
}

}  // namespace gh
