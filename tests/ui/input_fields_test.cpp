#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "engine/input_schema.h"
#include "ui/enclosure_dlg.h"

namespace resonara {
namespace {

// Every input of the schema has a field of the main window: exchanged with
// its record member, with help that names its unit in either system where
// the unit differs, and a unit label exchanged with the record's where it has one.
TEST(InputFieldsTest, EveryInputHasAFieldOfTheMainWindow) {
    for (const InputRow& input : kInputSchema) {
        SCOPED_TRACE(input.key);
        const auto shows = [](auto member) {
            return [member](const ExchangeRow<BoxDesign>& row) {
                const auto* field = std::get_if<decltype(member)>(&row.field);
                return field != nullptr && *field == member;
            };
        };
        const auto control = std::find_if(kEnclosureExchange.begin(), kEnclosureExchange.end(), shows(input.member));
        ASSERT_NE(control, kEnclosureExchange.end());
        const auto help =
            std::find_if(kEnclosureTemplate.help.begin(), kEnclosureTemplate.help.end(),
                         [&](const ControlHelpTemplate& row) { return row.controlId == control->controlId; });
        ASSERT_NE(help, kEnclosureTemplate.help.end());
        EXPECT_FALSE(help->text.empty());
        if (Converts(input.unit)) {
            EXPECT_NE(help->text.find(kUnitMark), std::string_view::npos);
            EXPECT_EQ(help->units.metric, TextsOf(input.unit).name.metric);
            EXPECT_EQ(help->units.english, TextsOf(input.unit).name.english);
        }
        if (input.unitLabel != nullptr) {
            EXPECT_NE(std::find_if(kEnclosureExchange.begin(), kEnclosureExchange.end(), shows(input.unitLabel)),
                      kEnclosureExchange.end());
        }
    }
}

}  // namespace
}  // namespace resonara
