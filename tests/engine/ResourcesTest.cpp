/*
 * Exercises asset loading by path through Resources: which paths are accepted, how a file is
 * matched to a type, what gets cached, and when unused assets are let go. Each test runs against a
 * content root set in the fixture, either the checked-in fixtures or a temporary folder, and
 * engine statics are reset before and after it. Messages reach m_log through a sink, so a test can
 * tell a silent miss from a reported failure. The release tests also step frames by hand, because
 * a release requested in one frame completes in the following one.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TextAsset.h"
#include "engine/storage/Paths.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
namespace fs = std::filesystem;

const char* const kFixtures = DINOGLOBE_CONTENT_DIR "/../tests/engine/fixtures";

class ResourcesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        Paths::SetContentRoot(kFixtures);
        // The callback captures this, so it must be unregistered before the fixture goes away.
        // Messages at Engine level are dropped, which lets tests treat an empty m_log as "nothing
        // was reported".
        m_sink = Debug::AddSink([this](LogLevel level, const std::string& text) {
            if (level != LogLevel::Engine) m_log.push_back(text);
        });
    }
    void TearDown() override {
        // Unregistered ahead of the reset, so anything logged while statics are torn down cannot
        // reach m_log.
        Debug::RemoveSink(m_sink);
        StaticResets::ResetAll();
        if (!m_temp.empty()) {
            std::error_code ec;
            // The error_code overload reports failure through ec instead of throwing, so a failed
            // cleanup does not fail the test.
            fs::remove_all(m_temp, ec);
        }
    }

    // A content root of its own, for layouts the fixtures cannot hold (links out of the root).
    fs::path MakeTempContent() {
        // Process id plus test name keeps test processes running at the same time out of each
        // other's folders.
        m_temp = fs::temp_directory_path() /
                 ("resources-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an earlier aborted run could carry the same
        // name.
        fs::remove_all(m_temp);
        fs::create_directories(m_temp / "content" / "resources");
        // The root is the content subfolder, not m_temp itself, so a sibling such as "outside" is
        // on disk but beyond the root.
        Paths::SetContentRoot(m_temp / "content");
        return m_temp;
    }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::vector<std::string> m_log;
    int m_sink = 0;
    // Stays empty unless MakeTempContent ran; TearDown deletes a folder only when it is set.
    fs::path m_temp;
};

TEST_F(ResourcesFixture, UnsafePathsAreRefusedSilently) {
    // Several of these spell a file that does exist, such as "Texts/../Texts/hello", so it is the
    // spelling that is refused. The explicit length 13 covers the 11 characters of "Texts/hello",
    // the zero byte and the x; without it the string would end at the zero byte and become an
    // acceptable path.
    const std::string refused[] = {
        "",           "/Texts/hello",   "../fixtures/resources/Texts/hello", "Texts/../Texts/hello",
        "Texts/..",   "Texts\\hello",   std::string("Texts/hello\0x", 13),  "Texts//hello",
        "./Texts/hello", "Texts/./hello", "Texts/hello/",                    "..",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::IsSafePath(path));
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
    }
    EXPECT_TRUE(Resources::IsSafePath("Texts/hello"));
    EXPECT_TRUE(Resources::IsSafePath("Dino Click..wav"));  // dots inside a name are fine
    // Shows the file is really there, so the null results above come from refusal and not from a
    // missing fixture.
    EXPECT_NE(Resources::Load<TextAsset>("Texts/hello"), nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ResourcesFixture, ALinkLeadingOutOfTheContentRootIsNotFollowed) {
    fs::path temp = MakeTempContent();
    Write(temp / "outside" / "secret.txt", "secret");
    Write(temp / "content" / "resources" / "inside.txt", "inside");
    std::error_code ec;
    fs::create_symlink(temp / "outside" / "secret.txt", temp / "content" / "resources" / "linked.txt", ec);
    // Creating links can be forbidden by the platform or file system. GTEST_SKIP returns from the
    // test body here, and TearDown still removes the folder.
    if (ec) GTEST_SKIP() << "no symbolic links here";
    fs::create_directory_symlink(temp / "outside", temp / "content" / "resources" / "dir", ec);
    EXPECT_EQ(Resources::Load<TextAsset>("linked"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("dir/secret"), nullptr);
    // An ordinary file in the same folder loads, which proves the temporary root is in use and
    // gives the two nulls above their meaning.
    ASSERT_NE(Resources::Load<TextAsset>("inside"), nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ResourcesFixture, SamePathAndTypeGiveTheSameObjectAndNamesAreExact) {
    auto first = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(first, nullptr);
    // Comparing shared pointers compares addresses, so this checks for one shared object and not
    // merely equal text.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), first);
    EXPECT_EQ(first->Text(), "hello text");
    EXPECT_EQ(first->Name(), "hello");
    EXPECT_EQ(first->Path(), "Texts/hello");

    // Exact, case-sensitive names.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/capital"), nullptr);
    // The counterpart of the line before: only the spelling with the capital C finds the file,
    // even where the file system itself ignores case.
    EXPECT_NE(Resources::Load<TextAsset>("Texts/Capital"), nullptr);

    // Another type at the same path is a miss; so is a path with its extension.
    EXPECT_EQ(Resources::Load<TemplateAsset>("Texts/hello"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello.txt"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("UI/label"), nullptr);
    EXPECT_NE(Resources::Load<TemplateAsset>("UI/label"), nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ResourcesFixture, ExtensionsAreTriedInOrderAndAByteOrderMarkIsDropped) {
    // "Texts/both" can be answered under more than one extension, and the .txt file wins.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/both")->Text(), "from txt");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/bom")->Text(), "first line");
}

TEST_F(ResourcesFixture, AFileThatCannotBeReadAsItsTypeIsLoud) {
    EXPECT_EQ(Resources::Load<TemplateAsset>("Broken/bad"), nullptr);
    // ASSERT stops the test here if nothing was logged, since m_log[0] is read below.
    ASSERT_EQ(m_log.size(), 1u);
    const std::string file =
        (std::filesystem::path(kFixtures) / "resources/Broken/bad.template.json").lexically_normal().string();
    EXPECT_TRUE(m_log[0].starts_with(file + ": malformed JSON at line 2, column 1: ")) << m_log[0];
}

TEST_F(ResourcesFixture, LoadAllListsAFolderAndBelowSortedByPath) {
    std::vector<std::string> paths;
    for (auto& asset : Resources::LoadAll<TemplateAsset>("UI")) paths.push_back(asset->Path());
    EXPECT_EQ(paths, (std::vector<std::string>{"UI/broken-field", "UI/label", "UI/panel"}));
    // A refused folder and a folder that does not exist both give an empty list, not an error.
    EXPECT_TRUE(Resources::LoadAll<TemplateAsset>("../fixtures").empty());
    EXPECT_TRUE(Resources::LoadAll<TemplateAsset>("Nowhere").empty());
}

TEST_F(ResourcesFixture, ReleasingUnusedAssetsCompletesInTheNextFramesRoutineStepAndSparesHeldOnes) {
    auto held = Resources::Load<TextAsset>("Texts/hello");
    // The temporary shared pointer dies at the end of this statement, so the weak pointer only
    // observes the asset and does not keep it loaded as held does.
    std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("Texts/both");
    ASSERT_FALSE(dropped.expired());  // the cache holds it

    auto operation = Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::UnloadUnusedAssetsCount(), 1);
    Resources::CompletePendingReleases();  // same frame: not yet
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(dropped.expired());

    Application::StepFrame();
    Resources::CompletePendingReleases();  // the frame loop calls this at the start of step 5
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(dropped.expired());
    // The held asset survived and is still found under its path, so loading again gives the same
    // object, not a second copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), held);

    Resources::UnloadUnusedAssets();
    Resources::UnloadUnusedAssets();
    // One request earlier plus two here makes 3: requests are counted as they are made, without
    // merging or waiting for completion.
    EXPECT_EQ(Resources::UnloadUnusedAssetsCount(), 3);
}

// Requests a release from its first Update and awaits it.
class Releaser : public Component {
public:
    AsyncOperationPtr operation;
    // No frame has the number -1, so LateUpdate cannot match before the routine has resumed.
    int64_t resumedInFrame = -1;
    bool lateUpdateSawResume = false;
    void Update() override {
        // StartCoroutine runs the routine up to its first wait, so operation is already set when
        // this returns and later updates do not start a second one.
        if (operation == nullptr) StartCoroutine(AwaitRelease());
    }
    void LateUpdate() override {
        if (resumedInFrame == Time::FrameCount()) lateUpdateSawResume = true;
    }
    Routine AwaitRelease() {
        operation = Resources::UnloadUnusedAssets();
        co_await operation;
        resumedInFrame = Time::FrameCount();
    }
};

TEST_F(ResourcesFixture, ARoutineAwaitingAReleaseResumesInTheNextFramesRoutineStep) {
    auto* releaser = GameObject::Create("Releaser")->AddComponent<Releaser>();
    Application::StepFrame();  // its first Update requests the release
    // The count still names the frame just stepped, the one in which the release was requested.
    int64_t requested = Time::FrameCount();
    ASSERT_NE(releaser->operation, nullptr);
    EXPECT_FALSE(releaser->operation->IsDone());
    Application::StepFrame();
    EXPECT_TRUE(releaser->operation->IsDone());
    EXPECT_EQ(releaser->resumedInFrame, requested + 1);
    EXPECT_TRUE(releaser->lateUpdateSawResume);  // resumed in step 5, before LateUpdate
}

TEST_F(ResourcesFixture, AProviderAnswersBeforeTheBuiltInFolder) {
    auto provider = std::make_shared<testing_support::MemoryFiles>("bundle test");
    provider->files["Texts/hello.txt"] = "from the bundle";
    // Position of the fault in "{ broken": the brace is column 1, the space column 2 and the b
    // column 3, as the message below expects.
    provider->files["Bundle/only.template.json"] = "{ broken";
    provider->files["UI/extra.template.json"] = R"({"name": "Extra"})";
    auto builtIn = Resources::Load<TextAsset>("Texts/hello");
    Resources::AddProvider(provider);
    // The path was already loaded from the folder, yet the provider's text comes back, so an
    // earlier cached asset must not hide a newly added provider.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello")->Text(), "from the bundle");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/both")->Text(), "from txt");
    // Three templates from the fixtures folder plus the provider's "UI/extra" make four; listing
    // merges the sources.
    EXPECT_EQ(Resources::LoadAll<TemplateAsset>("UI").size(), 4u);
    EXPECT_EQ(Resources::Load<TemplateAsset>("Bundle/only"), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    // The message starts with the provider's own name where a file from the folder shows its full
    // path.
    EXPECT_TRUE(m_log[0].starts_with("bundle test: Bundle/only.template.json: malformed JSON at line 1, column 3: "))
        << m_log[0];
    Resources::RemoveProvider(provider);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello")->Text(), "hello text");
    EXPECT_EQ(builtIn->Text(), "hello text");  // what was held stays valid
}

}  // namespace
