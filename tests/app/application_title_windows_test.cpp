// The application title on Windows: the folder ends at "\" and at "/", and
// a program file whose name is outside ASCII gives that name in UTF-8. A
// copy of title_probe under such a name is started and asked for its title.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/application_title.h"

namespace tetraeder {
namespace {

TEST(TitleFromExecutablePath, FolderEndsAtEitherSeparator) {
  EXPECT_EQ(TitleFromExecutablePath("C:\\Programme\\a.b\\tetraeder.exe"), "tetraeder");
  EXPECT_EQ(TitleFromExecutablePath("C:/Programme/rechner.exe"), "rechner");
  EXPECT_EQ(TitleFromExecutablePath("Z:\\tmp/x.y\\mein.rechner.exe"), "mein.rechner");
  EXPECT_EQ(TitleFromExecutablePath("\\\\server\\share\\.exe"), "");
}

// The whole standard output of `commandLine`, run with no input.
std::string OutputOf(std::wstring commandLine) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return "<no pipe>";
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = writeEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
  ::CloseHandle(writeEnd);
  ::CloseHandle(nul);
  std::string output;
  if (started) {
    char buffer[256];
    DWORD n = 0;
    while (::ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0)
      output.append(buffer, n);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    output = "<not started>";
  }
  ::CloseHandle(readEnd);
  return output;
}

// title_probe.exe, built into the folder of this test program.
std::wstring ProbeBesideThisProgram() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"title_probe.exe";
}

TEST(ApplicationTitle, IsTheProgramFilesNameInUtf8) {
  wchar_t temp[MAX_PATH + 1] = {};
  ASSERT_GT(::GetTempPathW(MAX_PATH + 1, temp), 0u);
  const std::wstring dir =
      std::wstring(temp) + L"tetraeder-title-" + std::to_wstring(::GetCurrentProcessId());
  ASSERT_TRUE(::CreateDirectoryW(dir.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
  // "Prüfprogramm €.v2.exe"
  const std::wstring program = dir + L"\\Pr\u00FCfprogramm \u20AC.v2.exe";
  ASSERT_TRUE(::CopyFileW(ProbeBesideThisProgram().c_str(), program.c_str(), FALSE));

  const std::string output = OutputOf(L"\"" + program + L"\"");
  ::DeleteFileW(program.c_str());
  ::RemoveDirectoryW(dir.c_str());
  EXPECT_EQ(output,
            "ready\r\nPr\xC3\xBC"
            "fprogramm \xE2\x82\xAC.v2\r\n");
}

}  // namespace
}  // namespace tetraeder
