/*
 * Instantiates form templates by name, looks up one input field in each by its path, and checks
 * the field's line type together with what that type does to text containing a line break. The
 * fixture is booted once; after that each table row makes its own form and destroys it before the
 * next row starts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/InputField.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

// The app's own forms: the feedback text takes several lines, e-mail addresses one.
class FormTemplatesTest : public testing_support::AppFixture {};

TEST_F(FormTemplatesTest, OnlyTheFeedbackTextTakesSeveralLines) {
    struct Case {
        const char* form;
        const char* field;
        LineType lineType;
    };
    const Case cases[] = {{"dino-feedback-popup-ui", "Panel/FeedbackInputField", LineType::MultiLine},
                          {"dino-feedback-popup-ui", "Panel/EmailInputField", LineType::SingleLine},
                          {"dino-login-ui-phone", "LoginPanel/EmailField", LineType::SingleLine},
                          {"dino-login-ui-ipad", "LoginPanel/EmailField", LineType::SingleLine}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.field);
        GameObject* form = Instantiate(c.form);
        ASSERT_NE(form, nullptr);
        Transform* found = form->GetTransform()->Find(c.field);
        ASSERT_NE(found, nullptr);
        auto* field = found->GetGameObject()->GetComponent<InputField>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetLineType(), c.lineType);
        field->SetText("Dear team,\nthank you");
        // A single-line field is expected to drop the newline and put nothing in its place, so
        // "team,\nthank" comes back as "team,thank"; a multi-line field returns the text as it was
        // set.
        const char* kept = c.lineType == LineType::MultiLine ? "Dear team,\nthank you" : "Dear team,thank you";
        EXPECT_EQ(field->GetText(), kept);
        Destroy(form);
    }
}

}  // namespace
