/*
 * Checks which widget a touch belongs to, from the press to its end, across hidden layers, modal
 * windows and the two stages. The fixture lays a button over an area, covers both with a picture
 * that lets touches through, and notes in Heard who was tapped. The order of the entries matters
 * as much as their number: the widget itself comes first, then its parents.
 */
#include "engine/widgets/WidgetTest.h"

using namespace engine;
using namespace testing;

namespace {

class Touches : public WidgetTest {
protected:
    Touches() {
        Area.Tapped.Add(Note("area"));
        Ok.Tapped.Add(Note("ok"));
    }

    // The content is empty, so nothing inside the window can take a touch. What stops one is the
    // modal flag alone.
    Window& MakeWindow(int order, bool isModal) {
        auto& window = Widget::Create<Window>();
        window.SetContent(Widget::Create<Container>());
        window.SetSortingOrder(order);
        window.SetModal(isModal);
        return window;
    }

    static constexpr Vec2 kOnOk{200, 150};
    static constexpr Vec2 kBeside{600, 900};

    // The order of the members matters: Area and Ok are fetched from Panel, and the constructor's
    // body then adds its listeners to both.
    Container& Panel = Show(R"(<component>
        <graph name="Area"/>
        <use name="Ok" src="Btn" pos="100,100" toggle="true"/>
        <image src="red" size="fill,fill"/>
        <component name="Shade" hole="Hole" visible="false">
            <graph color="#00000080"/><graph name="Hole" pos="100,100" size="200,100" ellipse="true"/>
        </component>
    </component>)");
    Graph& Area = Panel.Get<Graph>("Area");
    Button& Ok = Panel.Get<Button>("Ok");
};

}  // namespace

TEST_F(Touches, PassThroughPicturesAndBubbleToParents) {
    Panel.Tapped.Add(Note("panel"));
    // Listeners run in the order in which they were added. When the panel hears of the tap the
    // button has already toggled, and the later tap beside it leaves it on.
    Panel.Tapped.Add([&] { Heard.emplace_back(Ok.IsSelected() ? "on" : "off"); });
    Tap(kOnOk);
    Tap(kBeside);
    EXPECT_THAT(Heard, ElementsAre("ok", "panel", "on", "area", "panel", "on"));
}

TEST_F(Touches, AreNoTapWhenReleasedElsewhereButStillEndWhereTheyBegan) {
    Ok.TouchEnded.Add([&](Touch& touch) { Heard.push_back(fmt::format("ended at {}", touch.Position.y)); });
    Down(kOnOk);
    Move(kBeside);
    Up(kBeside);
    // The touch stays with the button that was pressed, which hears of its end at the place of the
    // release. Neither the button nor the area there gets a tap.
    EXPECT_THAT(Heard, ElementsAre("ended at 900"));
}

TEST_F(Touches, MissADisabledButtonAndAStageThatIsSwitchedOff) {
    Ok.SetEnabled(false);
    // A disabled button still takes the touch, so the area behind it hears nothing.
    Tap(kOnOk);
    Down(kBeside);
    // A press that has begun may still end in a tap after the stage is switched off. The next one
    // finds no widget, so area is heard once.
    Stage::Main().SetTouchable(false);
    Up(kBeside);
    Tap(kBeside);
    EXPECT_THAT(Heard, ElementsAre("area"));
}

TEST_F(Touches, GoOnlyThroughTheHoleOfAReversedMask) {
    Panel.Get("Shade").SetVisible(true);
    Tap(kBeside);
    // The point is inside the rectangle of the hole but outside its ellipse, so the shade holds it
    // back.
    Tap({105, 105});
    Tap(kOnOk);
    EXPECT_THAT(Heard, ElementsAre("ok"));
}

TEST_F(Touches, StopAtAModalWindowUnlessTheyLandAboveIt) {
    Window& modal = MakeWindow(20, true);
    modal.Show();
    // The second window is shown later but has a lower order. It must not lift the block that the
    // modal one puts on all below 20.
    MakeWindow(10, false).Show();
    Tap(kOnOk);
    EXPECT_THAT(Heard, IsEmpty());

    // Raised to the same order as the modal window, the panel lies above it and is reached again.
    // After Hide it is reached at order 0 too, through the plain window that is still open.
    Panel.SetSortingOrder(20);
    Tap(kOnOk);
    Panel.SetSortingOrder(0);
    modal.Hide();
    Tap(kOnOk);
    EXPECT_THAT(Heard, ElementsAre("ok", "ok"));
}

TEST_F(Touches, BelongToTheOverlayWhileThePauseLasts) {
    Window& sheet = MakeWindow(0, true);
    sheet.Tapped.Add(Note("sheet"));
    sheet.Show(Stage::Overlay());
    Ok.TouchEnded.Add([&](Touch&) { Heard.emplace_back("let go"); });

    // The modal sheet is already on the overlay, yet the button gets this press, as the overlay
    // takes touches only during a pause. The pause then ends the press without a tap, and the
    // button is let go once.
    Down(kOnOk);
    App().SetPaused(PauseReason::SystemSheet, true);
    Up(kOnOk);
    Tap(kOnOk);
    App().SetPaused(PauseReason::SystemSheet, false);
    Tap(kBeside);
    EXPECT_THAT(Heard, ElementsAre("let go", "sheet", "area"));
}

TEST_F(Touches, SurviveAHandlerThatDestroysThePanel) {
    // The reference does not keep the button alive and turns empty when the panel is destroyed.
    // The tap must not travel on to the destroyed parent either.
    const engine::Ref<Widget> button = Ok;
    Ok.Tapped.Add([&] { Panel.Destroy(); });
    Panel.Tapped.Add(Note("panel"));
    Tap(kOnOk);
    Tap(kOnOk);
    EXPECT_FALSE(button);
    EXPECT_THAT(Heard, ElementsAre("ok"));
}

TEST_F(WidgetTest, AWindowRunsItsHooksInOrderAndUpdatesOnlyWhileShown) {
    struct Talker : Window {
        void OnInit() override { Said += "init "; }
        void OnShown() override { Said += "shown "; }
        void OnUpdate() override { Said += "update "; }
        void OnHide() override { Said += "hide "; }
        std::string Said;
    };
    auto& window = Widget::Create<Talker>();
    window.SetContent(Show(R"(<component><graph name="Bg"/></component>)"));
    // Showing or hiding twice in a row counts once, and the step after Hide brings no update. The
    // second round shows that init belongs to the first opening only.
    for (int opening = 0; opening < 2; ++opening) {
        window.Show();
        window.Show();
        Host.Step();
        window.Hide();
        window.Hide();
        Host.Step();
    }
    EXPECT_EQ(window.Said, "init shown update hide shown update hide ");
    EXPECT_EQ(window.Get("Bg").Size(), Stage::Main().Size());
}
