/*
 * Lists the steps that Pack can run, each with the inputs whose change makes it run again.
 * PackLevels also reads the tuning and the tables, so its inputs name all three folders; otherwise
 * its archive would go stale.
 */
#include "pack/Packer.h"
#include "pack/levels/PackLevels.h"
#include "pack/models/PackModels.h"
#include "pack/sounds/SoundStep.h"
#include "pack/tables/TableSteps.h"
#include "pack/templates/TemplateSteps.h"
#include "pack/ui/UiSteps.h"

namespace pack {

std::vector<Step> AllSteps() {
    std::vector<Step> steps;
    steps.push_back({"tables", {"tables"}, PackTables});
    steps.push_back({"tuning", {"tuning", "tables"}, PackTuning});
    steps.push_back({"levels", {"levels", "tuning", "tables"}, PackLevels});
    steps.push_back({"models", {"models"}, PackModels});
    steps.push_back(ShaderStep());
    steps.push_back(TemplateStep());
    steps.push_back(IconStep());
    steps.push_back(UiStep());
    steps.push_back(SoundStep());
    return steps;
}

}  // namespace pack
