/*
 * Checks how lists place, recycle and scroll their items and who gets a touch that lands on them.
 * ShowList builds the list, hooks up its renderer and tap listener and then sets the count, which
 * fills the list at once. Taps are collected in Heard as index and title, so a recycled item that
 * shows another item's content gives itself away. The default window is one pixel per root unit,
 * so touches use the same numbers as the layout.
 */
#include "engine/widgets/WidgetTest.h"

using namespace engine;
using namespace testing;

namespace {

class Lists : public WidgetTest {
protected:
    /// A list at the top left whose items, 200 by 100, are titled with their index.
    List& ShowList(const std::string& attributes, int count) {
        // The attributes are written with single quotes so that they can be joined into the XML
        // from ordinary strings.
        List& list = Show("<component><list name='List' item='Btn' " + attributes + "/></component>").Get<List>("List");
        list.ItemRenderer = [this](int index, Container& item) {
            item.SetTitle(std::to_string(index));
            ++Rendered;
        };
        list.ItemTapped.Add(
            [this](int index, Container& item) { Heard.push_back(fmt::format("{}={}", index, item.Title())); });
        // The count comes last because the items are made here, and the renderer must already be
        // in place to give them their titles.
        list.SetItemCount(count);
        return list;
    }

    int Rendered = 0;
};

}  // namespace

TEST_F(Lists, PlaceTheirItems) {
    // The column centres its items: (300 - 200) / 2 = 50 across and 2 * (100 + 10) = 220 down. The
    // row starts at (700 - 600) / 2 = 50, so its third item is at 450. The grid has 440 - 20 = 420
    // units, just two items and a gap, so the third wraps to 10 + 100 + 20 = 130.
    const std::pair<const char*, Vec2> lastOfThree[] = {
        {"size='300,600' gap='10'", {50, 220}},
        {"size='700,120' flow='row' align='center'", {450, 10}},
        {"size='440,600' flow='grid' gap='20' padding='10'", {10, 130}},
        {"size='440,600' flow='grid' gap='20' padding='10' virtual='true'", {10, 130}}};
    for (const auto& [attributes, position] : lastOfThree) {
        Restart();
        EXPECT_EQ(ShowList(attributes, 3).Item(2).Position(), position) << attributes;
    }
}

TEST_F(Lists, CloseGapsAndFollowTextsThatGrow) {
    Container& panel = Show(R"(<component><list name="List" size="200,0" grow="height">
        <component grow="height"><text name="Story" wrap="true" grow="height" fontSize="20" lineHeight="1.5"/></component>
        <graph name="Hidden" size="50"/><graph name="Last" size="50"/>
    </list></component>)");
    panel.Get("Hidden").SetVisible(false);
    panel.Get<List>("List").Item(0).Get<Label>("Story").SetText("one\ntwo\nthree");
    // Last follows directly on the grown story, as a hidden item takes no room. The list then
    // grows to 80 + 50 = 130, all without a step of the host.
    EXPECT_EQ(panel.Get("Last").Position().y, 80);
    EXPECT_EQ(panel.Get("List").Height(), 130);
}

TEST_F(Lists, KeepOnlyTheItemsInViewWhenVirtual) {
    List& list = ShowList("size='200,250' scroll='true' virtual='true'", 1000);
    // A view of 250 touches items 0 to 2. Scrolled to 120 it ends at 370, so item 3 comes in as
    // the only one to be rendered anew.
    EXPECT_EQ(Rendered, 3);
    list.ScrollTo(120);
    EXPECT_EQ(Rendered, 4);
    // The list scrolls just until item 500 is wholly in view at the bottom, from 49850 to 50100. A
    // tap at 240 therefore hits 500, and after 100 units back a tap at 10 hits 497.
    list.ScrollToItem(500);
    Tap({100, 240});
    list.ScrollTo(list.ScrollPosition() - 100);
    Tap({100, 10});
    // Two items are shorter than the view, so the list must return to its start: 110 is on item 1
    // and 210 on nothing.
    list.SetItemCount(2);
    Tap({100, 110});
    Tap({100, 210});
    EXPECT_THAT(Heard, ElementsAre("500=500", "497=497", "1=1"));
}

TEST_F(Lists, LeaveATapOnAControlInsideAnItemToThatControl) {
    ArchiveFiles files;
    files["Row.xml"] = R"(<button size="300,100">
        <use name="Btn_Buy" src="Btn" size="100,100"><button name="Btn_Mask" size="50,50"/></use>
        <use name="Btn_Idle" src="Btn" pos="200,0" size="100,100"/>
    </button>)";
    List& list = Show("<component><list name='List' item='Row' size='300,300'/></component>", files).Get<List>("List");
    list.SetItemCount(2);
    list.ItemTapped.Add([this](int index, Container&) { Heard.push_back(fmt::format("item {}", index)); });
    // Only the button of the second row, from 100 to 200 down, has a listener. A tap goes to the
    // nearest listener outwards from where it landed and stops there, so the item hears it only if
    // no control in between does.
    list.Item(1).Get("Btn_Buy").Tapped.Add(Note("buy"));
    const std::pair<Vec2, const char*> taps[] = {
        {{20, 120}, "buy"},      // on a button inside the listened one
        {{75, 175}, "buy"},      //
        {{250, 150}, "item 1"},  // on a button that nobody listens to
        {{150, 150}, "item 1"},  // on the bare item
        {{20, 20}, "item 0"},    // on the same button of an item where nobody listens to it
    };
    for (const auto& [spot, heard] : taps) {
        Heard.clear();
        Tap(spot);
        EXPECT_THAT(Heard, ElementsAre(heard)) << spot.x << "," << spot.y;
    }
}

TEST_F(Lists, FollowADragWithoutATapAndCoastOn) {
    List& list = ShowList("size='200,400' scroll='true'", 30);
    Down({100, 350});
    // Ten moves of 20 add up to 200, and the list must have followed all of it, with nothing lost
    // to telling a drag from a tap.
    for (float y = 330; y >= 150; y -= 20) Move({100, y});
    EXPECT_NEAR(list.ScrollPosition(), 200, 0.01);
    Up({100, 150});
    Host.Run(3);
    // After the release the list runs on by itself, more than another 200 units in three seconds.
    EXPECT_GT(list.ScrollPosition(), 400);
    EXPECT_THAT(Heard, IsEmpty());
    // Items continue below the list's edge at 400 but are cut off there, so they must not be hit.
    EXPECT_EQ(Stage::Main().WidgetAt({100, 410}), nullptr);
}

TEST_F(Lists, SpringBackFromTheirEndsAndObeyTheWheelUnlessLocked) {
    List& list = ShowList("size='200,400' scroll='true'", 5);
    // Five items are 500 long in a view of 400, so the scroll range is 0 to 100. Pulling down at
    // the start goes past it, below zero, and the release brings the list back to exactly 0.
    Down({100, 50});
    Move({100, 250});
    EXPECT_LT(list.ScrollPosition(), 0);
    Up({100, 250});
    Host.Run(1);
    EXPECT_EQ(list.ScrollPosition(), 0);

    // Locked comes first, so the list is still at 0 when the wheel is tried for real and then runs
    // to its end at 100.
    for (const bool isScrollable : {false, true}) {
        list.SetScrollable(isScrollable);
        Send({InputEvent::Kind::Wheel, {100, 50}, -5});
        Host.Run(2);
        EXPECT_NEAR(list.ScrollPosition(), isScrollable ? 100 : 0, 1.5);
    }
}
