// The application title of a running program whose file is renamed,
// deleted or replaced while it runs: a copy of title_probe is started from
// a folder of its own, its file changed, and then it is asked for its title.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/application_title.h"

namespace tetraeder {
namespace {

namespace fs = std::filesystem;

struct FileChangeCase {
  const char* name;
  const char* fileName;             // the copy's name at start
  void (*change)(const fs::path&);  // done to the file while the copy runs
  const char* title;                // what the copy then reports
};

void PrintTo(const FileChangeCase& c, std::ostream* os) { *os << c.name; }

void Unchanged(const fs::path&) {}
void Rename(const fs::path& file) { fs::rename(file, file.parent_path() / "umbenannt"); }
void Delete(const fs::path& file) { fs::remove(file); }
// An update: a new file written beside the old one and renamed over it.
void Replace(const fs::path& file) {
  const fs::path next = file.parent_path() / "next.tmp";
  std::ofstream(next) << "#!/bin/sh\n";
  fs::rename(next, file);
}

class ChangedProgramFile : public ::testing::TestWithParam<FileChangeCase> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tetraeder-title-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // What `fd` gives until its end, or until it has given `stop` (if not
  // empty).
  static std::string ReadUntilEnd(int fd, const std::string& stop) {
    std::string output;
    char c;
    for (;;) {
      const ssize_t n = ::read(fd, &c, 1);
      if (n == 1) {
        output += c;
        if (!stop.empty() && output == stop) break;
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    return output;
  }

  // Starts `program`, applies `change` to its file, then lets it print its
  // title and returns the title.
  static std::string TitleAfterChange(const fs::path& program, void (*change)(const fs::path&)) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return "<no pipe>";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(toChild[0], STDIN_FILENO);
      ::dup2(fromChild[1], STDOUT_FILENO);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The file is changed only once the probe runs (it says "ready").
    std::string output = ReadUntilEnd(fromChild[0], "ready\n");
    if (output != "ready\n") {
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::waitpid(pid, nullptr, 0);
      return "<probe did not start>";
    }
    change(program);
    const char newline = '\n';
    (void)!::write(toChild[1], &newline, 1);
    ::close(toChild[1]);
    output = ReadUntilEnd(fromChild[0], "");
    ::close(fromChild[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<probe failed>";
    if (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }

  fs::path dir_;
};

TEST_P(ChangedProgramFile, TitleIsTheNameTheProgramRunsUnder) {
  const fs::path program = dir_ / GetParam().fileName;
  fs::copy_file(TITLE_PROBE, program);
  EXPECT_EQ(TitleAfterChange(program, GetParam().change), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedProgramFile,
    ::testing::Values(
        // Linux programs have no extension, so nothing hides a suffix.
        FileChangeCase{"Unchanged", "tetraeder", Unchanged, "tetraeder"},
        FileChangeCase{"Renamed", "tetraeder", Rename, "umbenannt"},
        // The kernel's link then reads "<path> (deleted)".
        FileChangeCase{"Deleted", "tetraeder", Delete, "tetraeder"},
        FileChangeCase{"Replaced", "tetraeder", Replace, "tetraeder"},
        // A file that is really called so keeps its whole name.
        FileChangeCase{"NamedDeleted", "probe (deleted)", Unchanged, "probe (deleted)"},
        FileChangeCase{"NamedDeletedAndDeleted", "probe (deleted)", Delete, "probe (deleted)"}),
    [](const ::testing::TestParamInfo<FileChangeCase>& info) {
      return std::string(info.param.name);
    });

// A backslash is a character of a Linux file name, not the end of a folder.
TEST(TitleFromExecutablePath, BackslashBelongsToTheName) {
  EXPECT_EQ(TitleFromExecutablePath("/opt/a\\b/c\\d.bin"), "c\\d");
}

}  // namespace
}  // namespace tetraeder
