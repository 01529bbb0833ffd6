#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Container;
class Label;
}  // namespace engine

/// A developer's scene for trying the publisher's SDK without the game: a button for each operation, and a label with
/// the last answer. The identifiers that it tries are the settings "sdkTest.*".
class test : public engine::Component {
public:
    static constexpr char kSceneName[] = "sdk-test";

    static void BuildScene();

    void Start() override;

    /// Runs the operation of that name, which for a button is its title with "_" for every space.
    void Invoke(const std::string& operation);
    void addText(const std::string& text);
    /// The device's local time, in seconds from 1970.
    static std::string GetTimeStamp();

    engine::Ref<engine::Container> ItemRoot;
    engine::Ref<engine::Label> logText;

private:
    void InitSDK();
    void InitUI();
    engine::Routine InvokeSoon(std::string operation);
    void MPayResultEvent(const std::string& answer);
};
