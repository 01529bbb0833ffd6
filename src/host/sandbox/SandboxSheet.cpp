/*
 * Builds a sheet from the "Sandbox" package, lays it on the overlay and pauses the app until a
 * button or the countdown ends it. Every way out goes through `End`, which resumes the app,
 * destroys the sheet and then reports the outcome.
 */
#include "host/sandbox/SandboxSheet.h"

#include "engine/core/Application.h"
#include "engine/widgets/Widgets.h"

using namespace engine;

namespace host {

void SandboxSheet::ShowAdvert(bool isRewarded, Outcome onEnd) {
    SandboxSheet& sheet = Open("Sheet_Advert", std::move(onEnd));
    sheet.GetController("Rewarded").SetPage(isRewarded ? 1 : 0);
    sheet.EndOnTap("Btn_Close", false);
    // The countdown hangs on the Paused phase because `Open` has just paused the app.
    App().During(Phase::Paused).Add({&sheet, &SandboxSheet::CountDown});
}

void SandboxSheet::ShowPayment(const std::string& title, Outcome onEnd) {
    SandboxSheet& sheet = Open("Sheet_Payment", std::move(onEnd));
    sheet.Get<Label>("Text_Product").SetText(title);
    sheet.EndOnTap("Btn_Pay", true);
    sheet.EndOnTap("Btn_Cancel", false);
}

SandboxSheet& SandboxSheet::Open(const std::string& component, Outcome onEnd) {
    Container& content = Shared<Packages>().Create("Sandbox", component);
    content.Name = "Sandbox";
    auto& sheet = Widget::Create<SandboxSheet>();
    sheet._onEnd = std::move(onEnd);
    sheet.SetContent(content);
    sheet.Show(Stage::Overlay());
    App().SetPaused(PauseReason::SystemSheet, true);
    return sheet;
}

void SandboxSheet::EndOnTap(const char* button, bool outcome) {
    Get(button).Tapped.Add([this, outcome] { End(outcome); });
}

void SandboxSheet::CountDown() {
    constexpr float kSeconds = 3;
    _secondsShown += App().Time.UnscaledDelta;
    // Returns at once, because `End` destroys this sheet and its labels must not be touched
    // afterwards.
    if (_secondsShown >= kSeconds) return End(true);
    Get<ProgressBar>("Pro_Time").SetValue(_secondsShown / kSeconds);
    // Rounds up, so 0.4 seconds in, with 2.6 left, the label reads 3, and it does not show 0 while
    // time remains.
    Get<Label>("Text_Seconds").SetText(fmt::format("{}", std::ceil(kSeconds - _secondsShown)));
}

void SandboxSheet::End(bool outcome) {
    App().During(Phase::Paused).Remove({this, &SandboxSheet::CountDown});
    App().SetPaused(PauseReason::SystemSheet, false);
    // The callback is moved out before `Destroy`, as the member goes with the sheet. It runs last,
    // so it finds the app resumed and may open another sheet.
    Outcome onEnd = std::move(_onEnd);
    Destroy();
    InvokeOnce(onEnd, outcome);
}

}  // namespace host
