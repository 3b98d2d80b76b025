#pragma once

#include "frame/app.hpp"

namespace glyph {

template <class Signature>
class Slot;

/// An operation that modules define and redefine; the last definition installed is the one called.
template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    explicit Slot(const char* name) : name_(name) {}

    Slot& operator=(std::function<Result(App&, Args...)> definition) {
        definition_ = std::move(definition);
        return *this;
    }
    explicit operator bool() const { return bool(definition_); }
    /// Whether the definition in effect is that very function.
    template <class Function>
    bool isDefinedAs(Function* function) const {
        const auto* held = definition_.template target<Function*>();
        return held && *held == function;
    }

    Result operator()(App& app, Args... args) const {
        if (!definition_) throw Error(std::string("no module defines ") + name_);
        return definition_(app, std::forward<Args>(args)...);
    }

private:
    const char* name_;
    std::function<Result(App&, Args...)> definition_;
};

// Each is defined in the lowest layer that uses it, beside the function through which the slot is called.
class ButtonObject;
class ModalPanel;
struct ActionItemOptions;
struct ButtonOptions;
struct ExitConfirmOptions;
struct GameTarget;
struct IndicatorOptions;
struct LevelConfirmOptions;
struct OutcomeOptions;
struct ShareImageOptions;
enum class MergeMode;

/// The operations that several modules define, and the few calls that go up the layers. Everything
/// with a single definition is a plain function.
struct Operations {
    // Calls from the frame into the interface kit
    Slot<void()> KillModal{"KillModal"};
    Slot<void()> HideActivityIndicator{"HideActivityIndicator"};
    Slot<Ref<Group>()> GetScreenAprons{"GetScreenAprons"};
    Slot<bool()> CheckSlideLeft{"CheckSlideLeft"};
    Slot<void()> CleanTempVariables{"CleanTempVariables"};
    Slot<void(const std::string& socialId)> FetchFBIcon{"FetchFBIcon"};

    // The interface kit's, which later modules redefine
    Slot<Ref<ButtonObject>(const std::string& label, double width, double height, const ButtonOptions&)>
        GetButton{"GetButton"};
    Slot<Ref<ModalPanel>(double width, double height)> GetModalBg{"GetModalBg"};
    Slot<void(bool show, const IndicatorOptions&)> ToggleActivityIndicator{"ToggleActivityIndicator"};
    Slot<void(bool restore)> ShrinkItems{"ShrinkItems"};

    // The player layer's
    Slot<void(Task callback, bool show_indicator)> getUser{"getUser"};
    Slot<bool(const Json& reply, MergeMode)> overwriteUser{"overwriteUser"};
    Slot<void(Task callback, bool overwrite)> silentSync{"silentSync"};
    Slot<bool()> updateLifeInfo{"updateLifeInfo"};
    Slot<bool(int outcome)> gameTurnResult{"gameTurnResult"};
    Slot<void(Task then)> SuspendGame{"SuspendGame"};
    /// The wheel game's synthetic swipe, which the tick asks for under `debug_spins`.
    Slot<void()> autoSpin{"autoSpin"};

    // The saga layer's, which the game modules redefine
    Slot<void(const OutcomeOptions&)> GameOutcome{"GameOutcome"};
    Slot<std::optional<LevelScenario>(int level)> GetLevelScenario{"GetLevelScenario"};
    Slot<GameTarget()> GetGameTarget{"GetGameTarget"};
    Slot<int(double score)> GetStars{"GetStars"};
    Slot<Ref<Group>(const Ref<PageGroup>& screen)> GetLivesGroup{"GetLivesGroup"};
    Slot<void(const ExitConfirmOptions&)> ShowExitConfirmModal{"ShowExitConfirmModal"};
    Slot<void(const ExitConfirmOptions&)> ShowScenarioInfoModal{"ShowScenarioInfoModal"};
    Slot<void(int level, const LevelConfirmOptions&)> ShowLevelConfirmModal{"ShowLevelConfirmModal"};
    Slot<Ref<Group>(const Ref<PageGroup>& screen, bool with_settings)> GetSettingsCorner{"GetSettingsCorner"};

    // Calls from the menus into the saga layer and the game
    Slot<Ref<Group>(const std::string& label, const ActionItemOptions&)> GetActionItem{"GetActionItem"};
    Slot<void(std::function<void(const std::filesystem::path&)>, const ShareImageOptions&)>
        GetShareScoreImage{"GetShareScoreImage"};
};

} // namespace glyph
