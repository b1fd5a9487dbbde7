// Puts the converter program in front of the camera for the README's
// screenshots: prepares a documents folder with presets, starts the program
// and, for the chooser, presses Convert. Writes the shown dialog's screen
// rectangle to a file when it is ready and ends the program after nSeconds.
//
//   screenshot_pose <program.exe> main|chooser <rectangle file> <seconds>
#include "e2e_presets.h"
#include "window_driver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr,
                     "usage: screenshot_pose <program.exe> main|chooser <file> <seconds>\n");
        return 2;
    }
    const std::string strExe = ToWinePath(argv[1]);
    const std::string strPose = argv[2];
    const std::string strOut = argv[3];
    const DWORD nHoldMs = static_cast<DWORD>(std::atoi(argv[4])) * 1000;

    const std::string strBase = "C:\\TinctWeaver screenshots";
    const std::string strDocuments = strBase + "\\Documents";
    RemoveTree(strBase);
    if (!MakeFolders(strDocuments +
                     "\\Korvane\\Weavers\\Transitions\\TinctWeaver\\--My Favorites--") ||
        !MakeFolders(strDocuments + "\\Korvane\\TinctWeaver 2.5 presets") ||
        !WriteTestPresets(strDocuments + "\\Korvane") || !SetDocumentsValue(strDocuments))
    {
        std::fprintf(stderr, "screenshot_pose: cannot prepare %s\n", strBase.c_str());
        return 1;
    }

    CProgram program;
    if (!program.Launch(strExe, strBase))
        return 1;
    HWND hShown = program.WaitForDialog("Korvane TinctWeaver Preset Converter");
    if (hShown && strPose == "chooser")
    {
        PressButton(hShown, 1000);
        hShown = program.WaitForDialog("Add Source Folder");
    }
    if (!hShown)
    {
        std::fprintf(stderr, "screenshot_pose: the dialog did not show\n");
        return 1;
    }
    Sleep(1000); // let the tree and the caption finish painting
    RECT rect;
    GetWindowRect(hShown, &rect);
    FILE* pFile = std::fopen(strOut.c_str(), "w");
    if (!pFile)
        return 1;
    std::fprintf(pFile, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top,
                 rect.left, rect.top);
    std::fclose(pFile);
    Sleep(nHoldMs);
    program.Kill();
    return 0;
}
