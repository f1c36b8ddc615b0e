// Starts a Windows program, waits until it shows a visible top-level window with the given
// caption, ends the program and prints "shown <milliseconds> <peak working set in KiB>": the time
// from the start of the process to its shown window and the memory it had taken by then.
// Programs measured this way need no switch of their own to end. The probe ends them rather than
// closing their window: without a window manager, wine waits two seconds for every closed window
// to be withdrawn, which would only slow the benchmark down.
//   window_probe PROGRAM CAPTION
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  DWORD processId;
  const wchar_t* caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM state) {
  auto& search = *reinterpret_cast<Search*>(state);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  wchar_t caption[256];
  GetWindowTextW(window, caption, 256);
  if (std::wstring(caption) != search.caption) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 3) {
    std::fputs("usage: window_probe PROGRAM CAPTION\n", stderr);
    return 2;
  }
  std::wstring commandLine = L"\"" + std::wstring(arguments[1]) + L"\"";

  LARGE_INTEGER frequency, start, shown;
  QueryPerformanceFrequency(&frequency);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "window_probe: cannot start %ls\n", arguments[1]);
    return 1;
  }

  // Polled once a millisecond: the program may end instead of showing its window.
  Search search{process.dwProcessId, arguments[2]};
  while (EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search)), search.found == nullptr) {
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      std::fprintf(stderr, "window_probe: %ls ended without showing its window\n", arguments[1]);
      return 1;
    }
  }
  QueryPerformanceCounter(&shown);

  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, INFINITE);
  const double milliseconds = static_cast<double>(shown.QuadPart - start.QuadPart) * 1000.0 /
                              static_cast<double>(frequency.QuadPart);
  std::printf("shown %.3f %llu\n", milliseconds,
              static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
  return 0;
}
