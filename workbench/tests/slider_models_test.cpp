/*
 * Runs the WellFormed check on each entry of kSliderModels, with the model's caption text named in
 * a failure.
 */
#include "workbench/slider_models.h"

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(SliderModels, EveryModelConvertsBothWaysDrawsWhereItSaysAndShowsItsOwnSliders) {
    for (const SliderModel& model : kSliderModels) {
        SCOPED_TRACE(std::string(model.caption.text));
        EXPECT_TRUE(WellFormed(model));
    }
}

}  // namespace
}  // namespace tintbook
