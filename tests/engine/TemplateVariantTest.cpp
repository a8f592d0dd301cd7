/*
 * Builds object trees from template variants, files that name a base template and a list of edits,
 * and compares them with what the edits should produce. Successful builds are turned into text by
 * Describe, or probed node by node, while Note components log their wake order in g_wakes. Failing
 * builds must return null, leave no root object in the scene and log an error that names the
 * place. The fixture registers Note, points the content root at the fixture files and collects log
 * and transcript lines through sinks that last for one test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

const char* const kFixtures = DINOGLOBE_CONTENT_DIR "/../tests/engine/fixtures";

std::vector<std::string> g_wakes;

// Carries one field of each kind the edits deal with: a string, an integer and a reference. Awake
// logs text, so an entry in g_wakes also shows that the field was filled in before the object
// woke.
class Note : public Component {
public:
    std::string text;
    int size = 0;
    Ref<GameObject> target;
    void Awake() override { g_wakes.push_back(text); }
};

std::string Vec(float x, float y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// What the builder sets on an object and below, one line an object, for comparing trees.
std::string Describe(const GameObject& object, const std::string& indent = "") {
    std::string line = indent + object.Name() + (object.ActiveSelf() ? "" : " inactive") + " tag=" + object.Tag();
    if (const RectTransform* rect = object.GetRectTransform()) {
        line += " pos=" + Vec(rect->AnchoredPosition().x, rect->AnchoredPosition().y) +
                " size=" + Vec(rect->SizeDelta().x, rect->SizeDelta().y);
    } else {
        const Vector3 p = object.GetTransform()->LocalPosition();
        line += " at=" + Vec(p.x, p.y) + "," + std::to_string(p.z);
    }
    line += " scale=" + std::to_string(object.GetTransform()->LocalScale().x);
    for (const Note* note : object.GetComponents<Note>()) {
        // The reference shows up as the target's name only, so two objects with the same name look
        // alike here; a test that cares which object it is compares pointers.
        const GameObject* target = note->target.Get();
        line += " [Note" + std::string(note->Enabled() ? "" : " off") + " '" + note->text + "' " +
                std::to_string(note->size) + (target != nullptr ? " ->" + target->Name() : "") + "]";
    }
    line += "\n";
    // Children follow depth first with two more spaces of indent, so a node under the wrong parent
    // or in the wrong order makes the texts differ.
    for (const Transform* child : object.GetTransform()->Children()) line += Describe(*child->GetGameObject(), indent + "  ");
    return line;
}

class TemplateVariantFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        Paths::SetContentRoot(kFixtures);
        // The registry is shared by the whole process, so it is emptied before Note is added and
        // again in TearDown. The field names given here are the keys the JSON uses.
        TypeRegistry::Instance().Clear();
        TypeRegistry::Instance()
            .Add<Note>("Note")
            .Field("text", &Note::text)
            .Field("size", &Note::size)
            .Field("target", &Note::target);
        g_wakes.clear();
        // Engine-level lines are left out, so m_log[0] is the first message of another level, and
        // a successful build is expected to leave the list empty.
        m_logSink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level != LogLevel::Engine) m_log.push_back(text);
        });
        m_transcriptSink = Transcript::AddSink([this](const std::string& line) { m_transcript.push_back(line); });
    }
    void TearDown() override {
        // Both sinks capture this, so they must be gone before the fixture is destroyed; a later
        // log line would otherwise write into a dead object.
        Debug::RemoveSink(m_logSink);
        Transcript::RemoveSink(m_transcriptSink);
        TypeRegistry::Instance().Clear();
        StaticResets::ResetAll();
    }

    // Gives null both when the text yields no asset and when Instantiate fails. The file name
    // passed here is the prefix in the expected errors, and Test is the name in the transcript.
    static GameObject* Build(const std::string& json) {
        auto asset = TemplateAsset::FromText(json, "test.template.json", "Test");
        return asset ? Instantiate(asset) : nullptr;
    }
    static size_t RootCount() { return World::ActiveScene()->GetRootGameObjects().size(); }

    std::vector<std::string> m_log;
    std::vector<std::string> m_transcript;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};

// Variants/card-wide written out in full: what its base and edits must come to.
const char* const kWideCardInFull = R"({
  "name": "WideCard",
  "rect": { "sizeDelta": [600, 300] },
  "components": [ { "type": "Note", "text": "card", "target": "@Title" } ],
  "children": [
    { "name": "Title", "rect": { "anchoredPosition": [0, 100], "sizeDelta": [300, 60] },
      "components": [ { "type": "Note", "text": "title", "size": 40 },
                      { "type": "Note", "text": "shadow", "size": 30, "enabled": false } ] },
    { "name": "Body", "tag": "Pane", "rect": {}, "components": [ { "type": "Note", "text": "body" } ],
      "children": [ { "name": "Icon", "transform": { "position": [1, 2, 3], "scale": [2, 2, 2] } },
                    { "name": "Badge", "rect": {}, "components": [ { "type": "Note", "text": "badge", "target": "@Title" } ] } ] },
    { "name": "Footer", "active": true, "rect": {}, "components": [ { "type": "Note", "text": "footer", "target": "@Body/Badge" } ] }
  ]
})";

TEST_F(TemplateVariantFixture, AVariantBuildsAsTheFullCopyOfItsBaseWithTheEditsWould) {
    GameObject* variant = Instantiate("Variants/card-wide");
    ASSERT_NE(variant, nullptr) << (m_log.empty() ? "" : m_log[0]);
    // Both builds append to g_wakes, so the variant's entries are copied out and the list emptied
    // before the full copy is built.
    const std::vector<std::string> variantWakes = g_wakes;
    g_wakes.clear();
    GameObject* full = Build(kWideCardInFull);
    ASSERT_NE(full, nullptr) << (m_log.empty() ? "" : m_log[0]);

    EXPECT_EQ(Describe(*variant), Describe(*full));
    // An added child is made in its place in the tree, so objects wake in the same order.
    EXPECT_EQ(variantWakes, g_wakes);
    // Parents come before children and siblings in order, with the two Notes of Title in component
    // order. The disabled shadow Note still wakes; Icon has no Note and adds nothing.
    EXPECT_EQ(variantWakes, (std::vector<std::string>{"card", "title", "shadow", "body", "badge", "footer"}));
    // The transcript names the template as asked for.
    EXPECT_EQ(m_transcript, (std::vector<std::string>{"template Variants/card-wide", "template Test"}));
    EXPECT_TRUE(m_log.empty());

    // The edits reached the second Note of Title only, and references resolve in the variant.
    std::vector<Note*> title = variant->GetTransform()->Find("Title")->GetGameObject()->GetComponents<Note>();
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0]->size, 40);
    EXPECT_TRUE(title[0]->Enabled());
    EXPECT_EQ(title[1]->size, 30);
    EXPECT_FALSE(title[1]->Enabled());
    EXPECT_EQ(variant->GetTransform()->Find("Footer")->GetGameObject()->GetComponent<Note>()->target.Get(),
              variant->GetTransform()->Find("Body/Badge")->GetGameObject());
    // The base is untouched by its variant.
    GameObject* base = Instantiate("Variants/card");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Name(), "Card");
    EXPECT_EQ(base->GetTransform()->Find("Body/Badge"), nullptr);
}

TEST_F(TemplateVariantFixture, AVariantMayBuildOnAVariantAndBeNestedLikeAnyTemplate) {
    GameObject* wider = Instantiate("Variants/card-wider");
    ASSERT_NE(wider, nullptr) << (m_log.empty() ? "" : m_log[0]);
    EXPECT_EQ(wider->Name(), "WideCard");
    EXPECT_EQ(wider->GetRectTransform()->SizeDelta(), Vector2(800, 300));
    EXPECT_EQ(wider->GetTransform()->Find("Body/Badge")->GetGameObject()->GetComponent<Note>()->text, "wider badge");
    // The shadow Note is already disabled in card-wide, so this checks that the middle variant's
    // edit survives the next one.
    EXPECT_FALSE(wider->GetTransform()->Find("Title")->GetGameObject()->GetComponents<Note>()[1]->Enabled());

    // The set path starts at the nested template's own root: @Body/Badge here is
    // WideCard/Body/Badge seen from Holder. Badge exists only through card-wide's edits, so set
    // must act on the finished variant.
    GameObject* holder = Build(R"({"name": "Holder", "rect": {}, "children": [{"template": "Variants/card-wide",
        "set": [{"path": "@Body/Badge", "type": "Note", "fields": {"text": "held"}}]}]})");
    ASSERT_NE(holder, nullptr) << (m_log.empty() ? "" : m_log[0]);
    EXPECT_EQ(holder->GetTransform()->Find("WideCard/Body/Badge")->GetGameObject()->GetComponent<Note>()->text, "held");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TemplateVariantFixture, ABrokenEditFailsTheBuildNamingTheFileAndThePath) {
    struct Case {
        const char* edits;
        const char* error;
    };
    // Each error is a fragment of the expected message. Component indexes count from zero: Title
    // has two Notes, 0 and 1, so index 2 is the first to fail.
    const Case cases[] = {
        {R"([{"path": "@Nope"}])", "test.template.json: edit '@Nope': no such node in 'Variants/card'"},
        {R"([{"path": "@Body/Nope", "active": false}])", "test.template.json: edit '@Body/Nope': no such node"},
        {R"([{"path": "@Body/"}])", "edit '@Body/': no such node"},
        {R"([{"path": "Body"}])", "edit 'Body': no such node"},
        {R"([{"path": "@Title", "type": "Note", "index": 2, "fields": {"size": 1}}])",
         "test.template.json: edit '@Title': no Note at index 2"},
        {R"([{"path": "@Body", "type": "Button", "enabled": false}])", "edit '@Body': no Button"},
        {R"([{"path": "@Title", "type": "Note", "fields": {"sise": 3}}])",
         "test.template.json: node Card/Title: unknown field 'sise' of Note"},
        {R"([{"path": "@Title", "type": "Note", "index": 1, "fields": {"size": "big"}}])",
         "node Card/Title: field 'size' of Note: expected an integer"},
        {R"([{"path": "@Title", "rect": {"sizeDelt": [1, 2]}}])", "node Card/Title: unknown key 'sizeDelt' in \"rect\""},
        {R"([{"path": "@Body/Icon", "rect": {"sizeDelta": [1, 1]}}])",
         "node Card/Body/Icon: a node has either \"rect\" or \"transform\""},
        {R"([{"path": "@Title", "active": "yes"}])", "node Card/Title: field 'active' of GameObject: expected a boolean"},
        {R"([{"path": "@Title", "colour": 1}])", "test.template.json: unknown key 'colour' in an edit"},
        {R"([{"path": "@Title", "fields": {"size": 3}}])", "edit '@Title': \"index\", \"enabled\" and \"fields\" need"},
        {R"([{"path": "@Title", "type": "Note", "fields": {"type": "Other"}}])", "cannot change a component's \"type\""},
        {R"([{"path": "@Title", "rect": [1, 2]}])", "edit '@Title': \"rect\" must be an object, got an array"},
        {R"([{"path": "@Body", "addChildren": {"name": "X"}}])", "\"addChildren\" must be an array"},
        {R"([{"path": "@Body", "addChildren": [{"name": "X", "components": [{"type": "Nope"}]}]}])",
         "node Card/Body/X: unknown component type 'Nope'"},
        {R"({"path": "@"})", "\"edits\" must be an array, got an object"},
        {R"([3])", "expected an edit object, got an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits);
        m_log.clear();
        g_wakes.clear();
        // The edits text is pasted in as a raw JSON value, which lets a case supply an object or a
        // list of numbers where an array of edits belongs.
        EXPECT_EQ(Build(std::string(R"({"base": "Variants/card", "edits": )") + c.edits + "}"), nullptr);
        ASSERT_FALSE(m_log.empty());
        EXPECT_NE(m_log[0].find(c.error), std::string::npos) << m_log[0];
        // Failure has to come before waking: even where the edit concerns a deep node, no Note may
        // have run Awake and no half-built root may remain in the scene.
        EXPECT_TRUE(g_wakes.empty());
        EXPECT_EQ(RootCount(), 0u);
    }
    const Case files[] = {
        {R"({"base": "Variants/none"})", "test.template.json: missing base template 'Variants/none'"},
        {R"({"base": "Variants/card", "name": "X"})", "test.template.json: unknown key 'name' in a variant"},
        {R"({"base": 7})", "field 'base' of variant: expected a string"},
        // Only a file's root can be a variant.
        {R"({"name": "A", "children": [{"base": "Variants/card"}]})", "node A/GameObject: unknown key 'base' in a node"},
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.edits);
        m_log.clear();
        EXPECT_EQ(Build(c.edits), nullptr);
        ASSERT_FALSE(m_log.empty());
        EXPECT_NE(m_log[0].find(c.error), std::string::npos) << m_log[0];
        EXPECT_EQ(RootCount(), 0u);
    }
    // Nothing has been built since SetUp, so a transcript line here would mean a failed build was
    // announced as a template.
    EXPECT_TRUE(m_transcript.empty());
}

TEST_F(TemplateVariantFixture, BasesThatLeadBackToTheVariantFail) {
    EXPECT_EQ(Instantiate("Variants/loop-a"), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    // loop-a leads to loop-b, whose base is loop-a again. The error is charged to loop-b, the file
    // that closes the circle, and it is the only line logged, so the chain is cut at the first
    // repeat.
    EXPECT_EQ(m_log[0], Resources::DescribeFile("Variants/loop-b.template.json") +
                            ": base template 'Variants/loop-a' leads back to itself");
    EXPECT_EQ(RootCount(), 0u);
}

}  // namespace
