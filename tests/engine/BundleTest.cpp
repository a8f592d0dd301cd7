/*
 * Checks the path of an asset bundle from packing to use: files are packed into a zip, named by a
 * digest of its bytes, described in a manifest, downloaded, stored in a cache and read back by
 * asset name. Tests at each stage also feed in damaged, oversized or badly named data and expect a
 * refusal with nothing left on disk. The fixture gives a test its own temporary folder and points
 * the persistent data path into it. Downloads come from a loopback server and advance when the
 * test pumps the requests.
 */
#include "engine/core/StaticResets.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/bundles/BundleArchive.h"
#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundleCacheWriter.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/net/bundles/BundleManifest.h"
#include "engine/net/bundles/BundlePacker.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::map<std::string, std::string> kFiles = {
    {"DinoModelHash.txt", R"({"models":["trex"]})"},
    {"DinoAdventuresContent.txt", std::string(5000, 'a')},
    {"audio/roar.clip.json", R"({"length":1.5})"},
    {"audio/step.clip.json", R"({"length":0.25})"},
    {"audio/step.txt", "not a clip"},
};

// Packs or records a failure. A failure yields an empty string, and the test goes on, since ASSERT
// cannot be used in a function that returns a value.
std::string Pack(const std::map<std::string, std::string>& files) {
    std::string error;
    auto bytes = BundlePacker::Pack(files, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// A zip written straight through libzip, for entry names the packer would refuse.
std::string RawZip(const std::string& name, const std::string& content) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, &error);
    // Closing the archive releases its reference to the source. This extra reference keeps the
    // buffer alive so that the written bytes can be read afterwards.
    zip_source_keep(output);
    // The last argument 0 tells libzip not to free the content. It reads that memory when the
    // archive is closed, so content must live until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    zip_source_open(output);
    zip_stat_t stat;
    // The size is known only after zip_close has written the archive into the buffer, hence the
    // order close, open, stat, read.
    zip_source_stat(output, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_read(output, bytes.data(), bytes.size());
    zip_source_close(output);
    // Gives back the reference taken by zip_source_keep.
    zip_source_free(output);
    zip_error_fini(&error);
    return bytes;
}

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not see each other's files.
        m_dir = fs::path(::testing::TempDir()) /
                ("bundle-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since several tests expect an
        // empty folder.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        StaticResets::ResetAll();
        // A BundleCache built without a path lives in the bundles folder below this one, so such
        // caches stay inside the test's folder too.
        Paths::SetPersistentDataPath(m_dir / "data");
        // Loopback answers are waited for whole, so they arrive in the next pump.
        WebRequest::SetFrameWaitBound(10);
    }
    void TearDown() override {
        StaticResets::ResetAll();
        fs::remove_all(m_dir);
    }

    // Every regular file under the folder, temp files included.
    static std::vector<std::string> FilesUnder(const fs::path& folder) {
        std::vector<std::string> files;
        // The error code overloads make a missing folder count as empty instead of throwing. Tests
        // need that when a refused store never created the cache folder.
        std::error_code code;
        for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
            if (it->is_regular_file()) files.push_back(it->path().lexically_relative(folder).generic_string());
        }
        return files;
    }

    fs::path m_dir;
};

TEST_F(BundleTest, APackedFolderOpensWithItsAssetsByNameAndStemAndPacksTheSameEveryTime) {
    for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(AtomicFile::Write(m_dir / "src" / name, bytes));
    std::string error;
    auto packed = BundlePacker::PackFolder(m_dir / "src", &error);
    ASSERT_TRUE(packed) << error;
    // Packing from disk must give the same bytes as packing from the map, whatever order the file
    // system lists the files in.
    EXPECT_EQ(*packed, Pack(kFiles));

    auto archive = BundleArchive::FromBytes(*packed, &error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->AssetNames(), (std::vector<std::string>{"DinoAdventuresContent.txt", "DinoModelHash.txt",
                                                               "audio/roar.clip.json", "audio/step.clip.json",
                                                               "audio/step.txt"}));
    EXPECT_EQ(archive->Read("DinoModelHash.txt"), kFiles.at("DinoModelHash.txt"));
    // A name without its extension finds the entry when exactly one matches. For audio/roar the
    // whole .clip.json suffix is dropped.
    EXPECT_EQ(archive->Read("DinoModelHash"), kFiles.at("DinoModelHash.txt"));
    EXPECT_EQ(archive->Read("DinoAdventuresContent"), kFiles.at("DinoAdventuresContent.txt"));
    EXPECT_EQ(archive->ResolveName("audio/roar"), "audio/roar.clip.json");
    EXPECT_EQ(archive->Read("audio/step.txt"), "not a clip");
    EXPECT_EQ(archive->Read("audio/step"), std::nullopt) << "two entries share the stem";
    // Lookup is case sensitive, and the next check shows that the folder is part of the name: roar
    // alone does not find audio/roar.
    EXPECT_EQ(archive->Read("dinomodelhash"), std::nullopt);
    EXPECT_EQ(archive->Read("roar"), std::nullopt);
}

TEST_F(BundleTest, DamagedArchivesAreRefused) {
    const std::string good = Pack(kFiles);
    ASSERT_TRUE(BundleArchive::FromBytes(good));
    std::string flipped = good;
    // Inside the first entry's data: past its 30-byte local header and name.
    size_t data = 30 + std::string("DinoAdventuresContent.txt").size() + 2;
    // XOR with a non-zero value is certain to change the byte. The name has 25 characters, so the
    // index is 30 + 25 + 2 = 57.
    flipped[data] = static_cast<char>(flipped[data] ^ 0x55);

    // A zip is found through the end record in its last bytes. The three shortened inputs lose all
    // or part of it, while the flipped one keeps its structure intact and can be caught only by
    // checking the data.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"not a zip", "just some text that is long enough to look for an end record"},
        {"first bytes", good.substr(0, 40)},
        {"half", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"flipped data byte", flipped},
    };
    for (const auto& [label, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(BundleArchive::FromBytes(bytes, &error)) << label;
        EXPECT_FALSE(error.empty()) << label;
    }
}

TEST_F(BundleTest, ABundleZippedThroughAPipeOpensAndTheReaderSaysWhyDamageIsRefused) {
    // The zip tool writing to a pipe cannot seek back: sizes and CRCs follow the data.
    for (const auto& [name, bytes] : kFiles) ASSERT_TRUE(AtomicFile::Write(m_dir / "src" / name, bytes));
    // The pipe through cat matters: with a plain redirect to a file, zip could seek back and fill
    // in the sizes. DinoAdventuresContent.txt is not passed to zip, so it is absent from the list
    // expected below.
    const std::string command = "cd '" + (m_dir / "src").string() +
                                "' && zip -q -r - DinoModelHash.txt audio | cat > '" + (m_dir / "piped.zip").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "needs the zip tool (scripts/install-deps)";
    std::string error;
    auto piped = BundleArchive::FromFile(m_dir / "piped.zip", &error);
    ASSERT_TRUE(piped) << error;
    // zip -r also writes an entry for the audio folder itself. Folder entries are not assets and
    // do not appear here.
    EXPECT_EQ(piped->AssetNames(), (std::vector<std::string>{"DinoModelHash.txt", "audio/roar.clip.json",
                                                              "audio/step.clip.json", "audio/step.txt"}));
    EXPECT_EQ(piped->Read("audio/roar"), kFiles.at("audio/roar.clip.json"));

    // A local header that names another entry than its central record, and a flipped data
    // byte, are still refused, each with its reason.
    const std::string good = Pack(kFiles);
    std::string renamed = good;
    // Changes the local copy of the name and leaves the central record as it was, so the two
    // disagree.
    renamed[30] = 'X';  // the first local header's name
    std::string flipped = good;
    size_t data = 30 + std::string("DinoAdventuresContent.txt").size() + 2;
    flipped[data] = static_cast<char>(flipped[data] ^ 0x55);
    EXPECT_FALSE(BundleArchive::FromBytes(renamed, &error));
    EXPECT_EQ(error, "damaged archive: local header of DinoAdventuresContent.txt names another entry");
    EXPECT_FALSE(BundleArchive::FromBytes(flipped, &error));
    // rfind with position 0 tests for a prefix. The wording between the prefix and the entry name
    // is left open, unlike the exact message checked above.
    EXPECT_EQ(error.rfind("damaged archive: ", 0), 0u) << error;
    EXPECT_NE(error.find("(DinoAdventuresContent.txt)"), std::string::npos) << error;
}

TEST_F(BundleTest, PackedEntriesAreRegularFilesReadableByAll) {
    const std::string bytes = Pack(kFiles);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither copies nor frees the buffer, so bytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        ASSERT_EQ(zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system, &attributes), 0);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX);
        // For Unix entries the upper 16 bits hold the file mode. Octal 0100644 is a regular file,
        // 0100000, with read and write for the owner and read for everyone else.
        EXPECT_EQ(attributes >> 16, 0100644u) << zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    }
    // Closes without writing anything back and releases the source along with the archive.
    zip_discard(archive);
    zip_error_fini(&error);
}

TEST_F(BundleTest, ArchivesWithUnsafeEntryNamesAreRefusedWhole) {
    // Covers parent steps at the start and in the middle, an absolute path, a backslash, an empty
    // segment, a dot segment and a bare parent. Reader and packer must both refuse each name, and
    // in the packer one bad name spoils the valid ok.txt beside it.
    for (const char* name : {"../evil.txt", "audio/../../evil.txt", "/etc/evil.txt", "audio\\evil.txt",
                                   "audio//evil.txt", "./evil.txt", ".."}) {
        std::string error;
        EXPECT_FALSE(BundleArchive::FromBytes(RawZip(name, "x"), &error)) << name;
        EXPECT_FALSE(BundlePacker::Pack({{name, "x"}, {"ok.txt", "y"}})) << name;
    }
    // libzip shows a NUL inside a name as a space, so plant one in the raw bytes.
    std::string withNul = RawZip("evilXname.txt", "x");
    // The name is stored in both the local header and the central directory, so the loop patches
    // each occurrence. Replacing the X at offset 4 keeps the length, so the sizes and offsets in
    // the zip still hold. A patched spot no longer matches, which moves the search on.
    for (size_t at = withNul.find("evilX"); at != std::string::npos; at = withNul.find("evilX", at)) withNul[at + 4] = '\0';
    EXPECT_FALSE(BundleArchive::FromBytes(withNul));
    EXPECT_TRUE(BundleArchive::FromBytes(RawZip("evil name.txt", "x"))) << "a plain space is a valid name";
}

TEST_F(BundleTest, DigestIsTheFirstHalfOfSha256InLowerCaseHex) {
    EXPECT_EQ(BundleDigest::Compute(""), "e3b0c44298fc1c149afbf4c8996fb924");
    // SHA-256 has 32 bytes, or 64 hex digits. The digest keeps the first 16 bytes, so it is 32
    // digits long.
    EXPECT_EQ(BundleDigest::Compute("abc"), "ba7816bf8f01cfea414140de5dae2223");
    BundleDigest pieces;
    // Feeding a, nothing and bc must equal hashing abc at once: piece boundaries and empty pieces
    // leave no trace in the result.
    for (const char* piece : {"a", "", "bc"}) pieces.Update(piece);
    EXPECT_EQ(pieces.Finish(), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_TRUE(BundleDigest::IsWellFormed("ba7816bf8f01cfea414140de5dae2223"));
    // Covers an empty string, upper case, 31 and 33 digits, and two of the right length with
    // characters outside 0-9 and a-f. The digest becomes a file name in the cache, so path
    // characters must not pass.
    for (const char* bad : {"", "BA7816BF8F01CFEA414140DE5DAE2223", "ba7816bf8f01cfea414140de5dae222", "ba7816bf8f01cfea414140de5dae22233",
                            "../816bf8f01cfea414140de5dae2223", "ga7816bf8f01cfea414140de5dae2223"}) {
        EXPECT_FALSE(BundleDigest::IsWellFormed(bad)) << bad;
    }
}

TEST_F(BundleTest, TheCacheStoresListsLoadsAndClearsVersionsByName) {
    BundleCache cache;
    EXPECT_EQ(cache.Root(), m_dir / "data" / "bundles");
    const std::string v1 = Pack({{"a.txt", "one"}});
    const std::string v2 = Pack({{"a.txt", "two"}});
    const std::string other = Pack({{"a.txt", "other"}});
    ASSERT_TRUE(cache.Store("korean_dino_zentor_01", BundleDigest::Compute(v1), v1));
    ASSERT_TRUE(cache.Store("korean_dino_zentor_01", BundleDigest::Compute(v2), v2));
    ASSERT_TRUE(cache.Store("french_dino_zentor_01", BundleDigest::Compute(other), other));

    std::vector<std::string> expected{BundleDigest::Compute(v1), BundleDigest::Compute(v2)};
    // The cache lists versions sorted by digest, not in the order they were stored.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cache.CachedVersions("korean_dino_zentor_01"), expected);
    EXPECT_TRUE(cache.IsCached("korean_dino_zentor_01", BundleDigest::Compute(v1)));
    EXPECT_EQ(cache.Load("korean_dino_zentor_01", BundleDigest::Compute(v2)), v2);
    // This digest is cached, but under the French name. Name and digest together form the key.
    EXPECT_EQ(cache.Load("korean_dino_zentor_01", BundleDigest::Compute(other)), std::nullopt);

    EXPECT_TRUE(cache.Clear("korean_dino_zentor_01"));
    EXPECT_TRUE(cache.CachedVersions("korean_dino_zentor_01").empty());
    // Clear reports whether it removed something, so a second call returns false. The other
    // bundle's versions are untouched.
    EXPECT_FALSE(cache.Clear("korean_dino_zentor_01"));
    EXPECT_EQ(cache.Load("french_dino_zentor_01", BundleDigest::Compute(other)), other);
}

TEST_F(BundleTest, BytesThatDoNotMatchTheirDigestAreNeverStoredOrLoaded) {
    BundleCache cache(m_dir / "cache");
    const std::string bundle = Pack(kFiles);
    const std::string digest = BundleDigest::Compute(bundle);
    std::string error;

    // Three separate grounds for refusal follow: a digest of other bytes, a digest in upper case,
    // and a bundle one byte over the limit.
    EXPECT_FALSE(cache.Store("korean_dino_zentor_01", BundleDigest::Compute("something else"), bundle, &error));
    EXPECT_NE(error.find("digest mismatch"), std::string::npos) << error;
    EXPECT_FALSE(cache.Store("korean_dino_zentor_01", "BA7816BF8F01CFEA414140DE5DAE2223", bundle));
    cache.SetMaxBundleBytes(bundle.size() - 1);
    EXPECT_FALSE(cache.Store("korean_dino_zentor_01", digest, bundle));
    // FilesUnder counts temp files as well, so the refused stores must not leave even a partial
    // file.
    EXPECT_TRUE(FilesUnder(m_dir / "cache").empty());

    // A cached copy damaged on disk is refused and dropped, so it is fetched again.
    cache.SetMaxBundleBytes(BundleCache::kDefaultMaxBundleBytes);
    ASSERT_TRUE(cache.Store("korean_dino_zentor_01", digest, bundle));
    // Overwrites the cached file behind the cache's back, using its layout of bundle name, then
    // digest with a .bundle extension. Dropping the first byte changes the digest.
    ASSERT_TRUE(AtomicFile::Write(m_dir / "cache" / "korean_dino_zentor_01" / (digest + ".bundle"), bundle.substr(1)));
    // Load hashes the file again instead of relying on the check made when it was stored.
    EXPECT_EQ(cache.Load("korean_dino_zentor_01", digest), std::nullopt);
    EXPECT_TRUE(cache.CachedVersions("korean_dino_zentor_01").empty());
}

TEST_F(BundleTest, ADownloadStreamsIntoTheCacheAndOnlyAVerifiedWholeBundleIsKept) {
    // Bytes that do not compress, in many pieces: nothing here may hold the body whole.
    std::string bundle(3 * 1024 * 1024, '\0');
    uint32_t state = 7;
    // A simple generator whose state wraps at 32 bits. The fixed start value gives the same bytes
    // on every run, and the high byte is taken because the low bits of such a generator repeat
    // quickly.
    for (char& c : bundle) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    const std::string digest = BundleDigest::Compute(bundle);
    const std::string name = "korean_dino_zentor_01";
    // Separates the two points of failure: requestError is expected while the body streams in,
    // commitError when the finished file is verified.
    struct Case {
        const char* what;
        std::string body;
        uint64_t maxBytes;
        bool abort;
        const char* requestError;
        const char* commitError;
        bool kept;
    };
    const uint64_t noCap = BundleCache::kDefaultMaxBundleBytes;
    // The cases share one name and one cache root, so the one that is kept must come last: the
    // others expect the folder to be empty. The first body has the right length but the wrong
    // content, so its request succeeds and the commit refuses it.
    const std::vector<Case> cases = {
        {"another body", bundle.substr(1) + "x", noCap, false, "", "digest mismatch", false},
        {"over the cache's cap", bundle, bundle.size() - 1, false, "bundle too large", "", false},
        {"aborted half way", bundle, noCap, true, "aborted", "", false},
        {"the bundle", bundle, noCap, false, "", "", true},
    };
    testsupport::LoopbackServer host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LoopbackAnswer answer(200, c.body, "application/octet-stream");
        // The body of 3 MiB goes out in 48 pieces of 64 KiB.
        answer.pieceBytes = 64 * 1024;
        // The server falls silent at the half, so the transfer cannot finish before the abort
        // below takes effect.
        if (c.abort) answer.silentAfterBytes = c.body.size() / 2;
        host.Answer("GET", "/Android/" + name, answer);
        BundleCache cache;
        cache.SetMaxBundleBytes(c.maxBytes);
        std::string error;
        std::shared_ptr<BundleCacheWriter> writer = cache.BeginStore(name, digest, &error);
        ASSERT_NE(writer, nullptr) << error;

        auto request = WebRequest::Get(host.Url("/Android/" + name));
        // 16 MiB is well above the body's 3 MiB, so in the second case it is the cache's own limit
        // that stops the request.
        request->SetResponseCap(16 * 1024 * 1024);
        request->SetBodySink(writer);
        request->Send();
        // The bound on pumps turns a stalled transfer into a failed assertion instead of an
        // endless loop.
        for (int pump = 0; pump < 2000 && !request->IsDone(); ++pump) {
            WebRequest::PumpAll();
            if (c.abort && request->Progress() >= 0.5f) request->Abort();
        }
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.requestError);
        EXPECT_EQ(request->Text(), "") << "the body went to the cache";
        // Commit is tried after a request without error. In the other cases the writer is released
        // uncommitted and must clean up.
        if (request->Error().empty()) {
            error.clear();
            EXPECT_EQ(writer->Commit(&error), c.kept);
            EXPECT_EQ(error, c.commitError);
        }
        // The test's reference is dropped before the disk is inspected, where an uncommitted temp
        // file would count as a failure.
        writer.reset();
        if (c.kept) {
            EXPECT_EQ(FilesUnder(cache.Root()), std::vector<std::string>{name + "/" + digest + ".bundle"});
            EXPECT_EQ(cache.Load(name, digest), bundle);
        } else {
            EXPECT_TRUE(FilesUnder(cache.Root()).empty()) << "no temp file is left behind";
        }
    }
}

TEST_F(BundleTest, UnsafeBundleNamesFromDataAreRefusedButConstantsAreExempt) {
    BundleCache cache(m_dir / "cache");
    ASSERT_TRUE(AtomicFile::Write(m_dir / "keep.txt", "outside the cache"));
    const std::string bundle = Pack({{"a.txt", "x"}});
    const std::string digest = BundleDigest::Compute(bundle);

    // Besides path tricks, this covers upper case, hyphen, dot, a trailing space and non-ASCII
    // letters. The explicit length 3 keeps the NUL inside the last string, which would otherwise
    // end at a.
    const std::vector<std::string> names = {"", "Android", "korean-dino", "korean.dino", "a/b", "..", ".", "../keep",
                                            "korean ", "\xC3\xA9t\xC3\xA9", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        EXPECT_FALSE(BundleCache::IsValidName(name)) << name;
        EXPECT_FALSE(cache.Store(name, digest, bundle)) << name;
        EXPECT_EQ(cache.Load(name, digest), std::nullopt) << name;
        EXPECT_TRUE(cache.CachedVersions(name).empty()) << name;
        // Clear is the riskiest call here because it deletes: from the cache folder, a parent step
        // would reach the folder that holds keep.txt.
        EXPECT_FALSE(cache.Clear(name)) << name;
    }
    EXPECT_TRUE(FilesUnder(m_dir / "cache").empty());
    EXPECT_TRUE(fs::exists(m_dir / "keep.txt"));

    // Constant lifts the rule against upper case for names fixed in the code. Names that would
    // leave the cache folder or are empty are still refused, as the loop below shows.
    ASSERT_TRUE(cache.Store(BundleCache::Constant("Android"), digest, bundle));
    EXPECT_EQ(cache.CachedVersions(BundleCache::Constant("Android")), std::vector<std::string>{digest});
    EXPECT_TRUE(cache.CachedVersions("android").empty());
    for (const char* name : {"..", "../keep", "a/b", ""}) EXPECT_FALSE(cache.Clear(BundleCache::Constant(name))) << name;
    EXPECT_TRUE(fs::exists(m_dir / "keep.txt"));
}

TEST_F(BundleTest, AManifestBundleRoundTripsAndBadManifestsAreRefusedWhole) {
    BundleManifest manifest;
    manifest.Add(BundlePacker::Describe("korean_dino_zentor_01", Pack(kFiles)));
    // A manifest only describes bundles, so this entry needs no real bundle behind its digest and
    // size.
    manifest.Add({"french_dino_zentor_01", BundleDigest::Compute("f"), 7});
    std::string error;
    auto packed = BundlePacker::PackManifest(manifest, &error);
    ASSERT_TRUE(packed) << error;
    auto archive = BundleArchive::FromBytes(*packed);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->AssetNames(), std::vector<std::string>{"manifest.json"});
    auto read = BundleManifest::FromArchive(*archive, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Entries(), manifest.Entries());
    ASSERT_NE(read->Find("korean_dino_zentor_01"), nullptr);
    EXPECT_EQ(read->Find("korean_dino_zentor_01")->size, Pack(kFiles).size());

    const std::string digest = BundleDigest::Compute("x");
    // The size is pasted in unquoted, so a caller can pass a negative number, a fraction or a
    // quoted string and still get well-formed JSON.
    auto entry = [&](const std::string& name, const std::string& hash, const std::string& size) {
        return R"({"name":")" + name + R"(","digest":")" + hash + R"(","size":)" + size + "}";
    };
    auto list = [](const std::string& entries) { return R"({"version":1,"bundles":[)" + entries + "]}"; };
    // The unmodified entry must parse. Otherwise the refusals below could come from a mistake in
    // these helpers.
    ASSERT_TRUE(BundleManifest::Parse(list(entry("a_1", digest, "3"))));
    // The last two lists hold a valid entry next to a duplicate name or a bare number. One bad
    // element rejects the whole manifest instead of being skipped.
    for (const std::string& bad : {std::string("not json"), std::string("[]"), std::string(R"({"version":2,"bundles":[]})"),
                                  std::string(R"({"version":1})"), list(entry("A_1", digest, "3")),
                                  list(entry("../a", digest, "3")), list(entry("a_1", "ABC", "3")),
                                  list(entry("a_1", digest, "-3")), list(entry("a_1", digest, "1.5")),
                                  list(entry("a_1", digest, R"("3")")),
                                  list(entry("a_1", digest, "3") + "," + entry("a_1", digest, "4")),
                                  list(entry("a_1", digest, "3") + ",7")}) {
        EXPECT_FALSE(BundleManifest::Parse(bad)) << bad;
    }
    // A sound archive is not enough: it must contain the asset manifest.json.
    EXPECT_FALSE(BundleManifest::FromArchive(*BundleArchive::FromBytes(Pack({{"other.json", "{}"}}))));
}

TEST_F(BundleTest, ABundleFetchedFromALoopbackHostIsVerifiedCachedAndRead) {
    testsupport::LoopbackServer host;
    const std::string korean = Pack(kFiles);
    const std::string french = Pack({{"DinoModelHash.txt", "french"}});
    BundleManifest manifest;
    manifest.Add(BundlePacker::Describe("korean_dino_zentor_01", korean));
    manifest.Add(BundlePacker::Describe("french_dino_zentor_01", french));
    host.Answer("GET", "/Android/V3/Android", {200, *BundlePacker::PackManifest(manifest), "application/octet-stream"});
    host.Answer("GET", "/Android/V3/korean_dino_zentor_01", {200, korean, "application/octet-stream"});
    // The manifest describes the clean French bundle while the host serves it with extra bytes at
    // the end.
    host.Answer("GET", "/Android/V3/french_dino_zentor_01", {200, french + "tampered", "application/octet-stream"});

    auto fetch = [&](const std::string& name) {
        auto request = WebRequest::Get(host.Url("/Android/V3/" + WebRequest::EscapePathSegment(name)));
        request->SetResponseCap(1024 * 1024);
        request->Send();
        // One pump is enough because SetUp lets it wait for the loopback answer. The cap of 1 MiB
        // is far above these small bodies.
        WebRequest::PumpAll();
        EXPECT_TRUE(request->IsSuccess()) << name << " " << request->Error();
        return request->Text();
    };

    auto manifestArchive = BundleArchive::FromBytes(fetch("Android"));
    ASSERT_TRUE(manifestArchive);
    auto fetched = BundleManifest::FromArchive(*manifestArchive);
    ASSERT_TRUE(fetched);
    BundleCache cache;

    const BundleManifestEntry* entry = fetched->Find("korean_dino_zentor_01");
    ASSERT_NE(entry, nullptr);
    // Name and digest come from the fetched manifest rather than the local one, so this also
    // proves that the manifest survived the trip.
    ASSERT_TRUE(cache.Store(entry->name, entry->digest, fetch(entry->name)));
    auto loaded = cache.Load(entry->name, entry->digest);
    ASSERT_TRUE(loaded);
    auto bundle = BundleArchive::FromBytes(*loaded);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Read("DinoModelHash"), kFiles.at("DinoModelHash.txt"));

    entry = fetched->Find("french_dino_zentor_01");
    ASSERT_NE(entry, nullptr);
    // The download itself succeeds, as fetch checks. The digest from the manifest is what exposes
    // the changed bytes.
    EXPECT_FALSE(cache.Store(entry->name, entry->digest, fetch(entry->name)));
    EXPECT_TRUE(cache.CachedVersions("french_dino_zentor_01").empty());
}

}  // namespace
