/*
 * Runs the template step on a folder with one SVG picture at a time and expects either a packed
 * PNG or a refusal that names file and line.
 */
#include "engine/core/Files.h"
#include "pack/templates/TemplateSteps.h"
#include "support/EngineTest.h"

using namespace testing;

/// The drawing would drop a copied shape without a word, so the packer stops at the picture instead.
TEST(TemplateStep, RefusesAPictureThatCopiesAShape) {
    constexpr const char* kShapes =
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>\n"
        "<rect id='tile' width='4' height='4' fill='#445'/>\n";
    const struct {
        const char* File;
        const char* Copy;
        const char* Complaint;
    } cases[] = {
        {"templates/resources/floor.svg", "<rect x='4' y='4' width='4' height='4'/>", nullptr},
        {"templates/resources/floor.svg", "<use href='#tile' x='4' y='4'/>", "floor.svg:3: <use> is not drawn"},
        {"sprites/spark.svg", "<g>\n<svg:use xlink:href='#tile'/></g>", "spark.svg:4: <use> is not drawn"},
    };
    for (const auto& [file, copy, complaint] : cases) {
        SCOPED_TRACE(copy);
        const TempFolder content;
        // The sprites case writes nothing under templates, so the folder is made here for all
        // cases.
        std::filesystem::create_directories(content.Path / "templates");
        engine::ReplaceFile(content.Path / file, std::string(kShapes) + copy + "\n</svg>\n");
        pack::Job job(content.Path, content.Path / "build");
        if (complaint) {
            EXPECT_THAT([&] { pack::TemplateStep().Run(job); },
                        ThrowsMessage<pack::ContentError>(HasSubstr(complaint)));
        } else {
            pack::TemplateStep().Run(job);
            EXPECT_THAT(job.Archives["resources"].Keys(), ElementsAre("floor.png"));
        }
    }
}
