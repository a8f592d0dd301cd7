/*
 * Gives each test its own folder and runs the driver there through the shell, with its three
 * standard streams tied to files. Run writes the input, waits for the command to finish, then
 * reads both outputs back, so a second Run in one test overwrites the stream files of the first.
 * Scripts and other inputs go into the same folder through Write.
 */
#include "tests/app/DriverFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Inside single quotes the shell takes every character as it is except the quote itself, which has
// to close, be escaped and reopen: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const std::string DriverFixture::kToLanguages = "wait 6\nhold ParentalDino1+ParentalDino4 3.5\nwait 1\n";
const std::string DriverFixture::kToHome = kToLanguages +
                                           "tap LanguageDoneButton\nwait 1\ntype EmailField parent@example.com\n"
                                           "toggle ParentsToggle on\ntoggle TermsToggle on\ntap LoginDoneButton\nwait 1\n"
                                           "tap ConfirmEmailButton\nwait 2\nslide GradeSlider 2\ntap GradeDoneButton\n"
                                           "wait 22\nmarker found dinonorth_11 new\nwait 6\n";

void DriverFixture::SetUp() {
    // The process id and test name keep test programs running side by side out of each other's
    // folders.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("driver-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

void DriverFixture::TearDown() { std::filesystem::remove_all(dir); }

DriverFixture::Result DriverFixture::Run(const std::vector<std::string>& args, const std::string& input) {
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dinoglobe";
    std::string command = Quote(binary.string());
    for (const std::string& arg : args) command += " " + Quote(arg);
    // Written even when the input is empty, so the command meets the end of its input at once
    // instead of waiting on a terminal.
    Write("stdin.txt", input);
    command += " < " + Quote((dir / "stdin.txt").string()) + " > " + Quote((dir / "stdout.txt").string()) + " 2> " +
               Quote((dir / "stderr.txt").string());
    Result result;
    int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadAll(dir / "stdout.txt");
    result.err = ReadAll(dir / "stderr.txt");
    return result;
}

std::string DriverFixture::Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// A closing newline adds no empty line: "a\n" gives one line and an empty text none, so sizes can
// be compared with counts of messages.
std::vector<std::string> DriverFixture::Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}
