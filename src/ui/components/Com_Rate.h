/*
 * Finds the badge's two labels once, then passes texts on to them. `InitData` has to run before
 * either setter, since both go through the references that it fills.
 */
#pragma once

#include "engine/widgets/Container.h"
#include "engine/widgets/Label.h"

/// Wraps the badge on which a reward shows its multiplier.
class Com_Rate {
public:
    void InitData(engine::Container& com) {
        My = com;
        TextNember = com.Get<engine::Label>("TextNember");
        TextContent = com.Get<engine::Label>("TextContent");
    }
    void SetTextNember(std::string str) { TextNember->SetText(std::move(str)); }
    void SetTextContent(std::string str) { TextContent->SetText(std::move(str)); }

    engine::Ref<engine::Container> My;
    engine::Ref<engine::Label> TextNember;
    engine::Ref<engine::Label> TextContent;
};
