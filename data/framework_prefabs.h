#pragma once
// Templates that the framework's singletons are made from. The game registers
// them once at start-up (before the first scene loads); tests do the same.
//
//   "LanguageManager": one object of that name carrying a LanguageManager.
void RegisterFrameworkPrefabs();
