#pragma once
// Drawing text needs a QGuiApplication (for fonts); the targets make one, on the offscreen
// platform unless the environment names another, before the first input runs.

void StartFuzzGuiApplication(int* argc, char*** argv);
