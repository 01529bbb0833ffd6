/*
 * Packs a minimal interface folder that is sound as it stands, with one file added or replaced for
 * each case. A case either packs or must fail with a message that points at the file, and at the
 * line where there is one.
 */
#include "engine/core/Files.h"
#include "pack/ui/UiSteps.h"
#include "support/EngineTest.h"

using namespace testing;

TEST(UiStep, PacksAFolderOrPointsAtItsMistake) {
    // Each text breaks one rule against the content written in the loop: text 7 exists and 8 does
    // not, the one model and the one picture are both called cap, and two borders of 5 do not fit
    // into a picture 8 wide.
    const struct {
        const char* File;
        const char* Text;
        const char* Complaint;
    } cases[] = {
        {"ui/Main/parts/Row.xml", "<component>\n<text textId='7'/></component>", nullptr},
        {"ui/Main/parts/Row.xml", "<component>\n<text textId='8'/></component>", "parts/Row.xml:2: There is no text 8"},
        {"ui/Main/Row.xml", "<use src='Battle/Row'/>", "Row.xml:1:"},
        {"ui/Main/bar.svg", "<svg width='8' height='8' data-slice='5'/>", "bar.svg: The borders"},
        {"ui/Main/bar.svg",
         "<svg width='8' height='8'>\n<rect id='dot' width='1' height='1'/>\n<use href='#dot' x='4'/></svg>",
         "bar.svg:3: <use> is not drawn"},
        {"ui/Main/parts/Panel.xml", "<component/>", "its name is taken"},
        {"tables/SkinConfig.tsv", "Id\tModelID\tIcon\tABName\n1\that\tcap\tRole",
         "SkinConfig.tsv:2: ModelID: role has no model hat"},
        {"tables/SkinConfig.tsv", "Id\tModelID\tIcon\tABName\n1\tcap\that\tRole",
         "SkinConfig.tsv:2: Icon: Public has no picture hat"}};
    for (const auto& [file, text, complaint] : cases) {
        const TempFolder content;
        engine::ReplaceFile(content.Path / "settings.json", "{}");
        engine::ReplaceFile(content.Path / "tables/LanguageConfig.tsv", "Id\tEnglish\n7\tSeven\n");
        engine::ReplaceFile(content.Path / "ui/Main/Panel.xml", "<component/>");
        engine::ReplaceFile(content.Path / "models/cap.model", "model cap in role\n");
        engine::ReplaceFile(content.Path / "ui/Public/cap.svg", "<svg width='8' height='8'/>");
        engine::ReplaceFile(content.Path / "tables/SkinConfig.tsv", "Id\tModelID\tIcon\tABName\n1\tcap\tcap\tRole\n");
        // Has to come after the sound files, because the SkinConfig cases overwrite one of them.
        engine::ReplaceFile(content.Path / file, text);
        pack::Job job(content.Path, content.Path / "build");
        if (complaint) {
            EXPECT_THAT([&] { pack::UiStep().Run(job); }, ThrowsMessage<pack::ContentError>(HasSubstr(complaint)));
        } else {
            pack::UiStep().Run(job);
            // Row.xml comes from the parts folder but is packed under its bare name. That is why a
            // parts/Panel.xml collides with the Panel.xml beside that folder.
            EXPECT_THAT(job.Archives["ui_main"].Keys(), ElementsAre("Panel.xml", "Row.xml"));
        }
    }
}
