#pragma once

#include <string>

#include "ui/BaseUi.h"

/// Asks for stars. Four or more lead to the store's rating page, fewer to the feedback form.
class UIEvaluateController : public BaseClass::BaseUi {
public:
    static UIEvaluateController& Open();
    /// Opens the store's page, with touches off while it comes up.
    static void OpenStorePage();
    /// Tells the tutorial that the player has answered.
    static void ReportAnswer();

    /// With one button, or with one to confirm and one to cancel.
    void SetEvaluateData(engine::Action confirm, const std::string& title, const std::string& text,
                         const std::string& buttonTitle);
    void SetEvaluateData(engine::Action confirm, engine::Action cancel, const std::string& title,
                         const std::string& text);

    void OpenPanel() override;
    void ClosePanel() override;

protected:
    void AddEvent() override;

private:
    static constexpr int kNoStar = -1;

    void Choose(int star);
    void Confirm();
    void Cancel();

    engine::Action _confirm;
    engine::Action _cancel;
    int index = kNoStar;  ///< Of the last star that is lit.
};
