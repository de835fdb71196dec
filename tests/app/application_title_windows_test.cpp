// The application title on Windows: the folder ends at "\" and at "/"; a
// program file whose name is outside ASCII gives that name in UTF-8, and a
// program whose file is renamed while it runs gives the new name. Copies of
// title_probe are started and asked for their title.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application_title.h"

namespace tetraeder {
namespace {

TEST(TitleFromExecutablePath, FolderEndsAtEitherSeparator) {
  EXPECT_EQ(TitleFromExecutablePath("C:\\Programme\\a.b\\tetraeder.exe"), "tetraeder");
  EXPECT_EQ(TitleFromExecutablePath("C:/Programme/rechner.exe"), "rechner");
  EXPECT_EQ(TitleFromExecutablePath("Z:\\tmp/x.y\\mein.rechner.exe"), "mein.rechner");
  EXPECT_EQ(TitleFromExecutablePath("\\\\server\\share\\.exe"), "");
}

// Reads from `pipe` until it has given `stop` (if not empty) or ends.
std::string ReadFrom(HANDLE pipe, const std::string& stop) {
  std::string output;
  char c = 0;
  DWORD n = 0;
  while ((stop.empty() || output.find(stop) == std::string::npos) &&
         ::ReadFile(pipe, &c, 1, &n, nullptr) && n == 1) {
    output += c;
  }
  return output;
}

// Starts `program`, which says "ready" once it runs, applies `change` to its
// file, then lets it print its title and returns what it printed after
// "ready".
std::string TitleAfter(const std::wstring& program, const std::function<void()>& change) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE outRead = nullptr;
  HANDLE outWrite = nullptr;
  HANDLE inRead = nullptr;
  HANDLE inWrite = nullptr;
  if (!::CreatePipe(&outRead, &outWrite, &inherit, 0) ||
      !::CreatePipe(&inRead, &inWrite, &inherit, 0)) {
    return "<no pipe>";
  }
  ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  ::SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead;
  startup.hStdOutput = outWrite;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::wstring commandLine = L"\"" + program + L"\"";
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
  ::CloseHandle(outWrite);
  ::CloseHandle(inRead);
  std::string output = "<not started>";
  if (started) {
    const std::string ready = ReadFrom(outRead, "ready\r\n");
    if (ready == "ready\r\n") {
      change();
      DWORD n = 0;
      ::WriteFile(inWrite, "\n", 1, &n, nullptr);
      ::CloseHandle(inWrite);
      inWrite = nullptr;
      output = ReadFrom(outRead, "");
    } else {
      output = "<probe did not start: " + ready + ">";
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  if (inWrite) ::CloseHandle(inWrite);
  ::CloseHandle(outRead);
  return output;
}

// title_probe.exe, built into the folder of this test program.
std::wstring ProbeBesideThisProgram() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"title_probe.exe";
}

// A folder of its own for copies of the probe, removed with them.
class ProbeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH + 1, temp), 0u);
    dir_ = std::wstring(temp) + L"tetraeder-title-" + std::to_wstring(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(dir_.c_str(), nullptr) ||
                ::GetLastError() == ERROR_ALREADY_EXISTS);
  }
  void TearDown() override {
    for (const std::wstring& file : files_) ::DeleteFileW(file.c_str());
    ::RemoveDirectoryW(dir_.c_str());
  }
  std::wstring CopyOfTheProbe(const std::wstring& name) {
    const std::wstring program = dir_ + L"\\" + name;
    files_.push_back(program);
    EXPECT_TRUE(::CopyFileW(ProbeBesideThisProgram().c_str(), program.c_str(), FALSE));
    return program;
  }
  std::wstring dir_;
  std::vector<std::wstring> files_;
};

TEST_F(ProbeFolder, TitleIsTheProgramFilesNameInUtf8) {
  // "Prüfprogramm €.v2.exe"
  const std::wstring program = CopyOfTheProbe(L"Pr\u00FCfprogramm \u20AC.v2.exe");
  EXPECT_EQ(TitleAfter(program, [] {}),
            "Pr\xC3\xBC"
            "fprogramm \xE2\x82\xAC.v2\r\n");
}

// Wine's ntdll says what it is.
bool UnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Windows lets the file of a running program be renamed; the title then
// follows the file's new name, which Windows tells as the name of the file
// mapped at the program's image. Wine (8) keeps the name the file had when
// it was mapped, so the case runs on Windows only.
TEST_F(ProbeFolder, TitleFollowsTheRunningFileRenamed) {
  if (UnderWine()) GTEST_SKIP() << "Wine does not tell a mapped file's new name";
  const std::wstring program = CopyOfTheProbe(L"tetraeder.exe");
  const std::wstring renamed = dir_ + L"\\umbenannt.exe";
  files_.push_back(renamed);
  bool moved = false;
  const std::string title =
      TitleAfter(program, [&] { moved = ::MoveFileW(program.c_str(), renamed.c_str()) != FALSE; });
  ASSERT_TRUE(moved) << "error " << ::GetLastError();
  EXPECT_EQ(title, "umbenannt\r\n");
}

}  // namespace
}  // namespace tetraeder
