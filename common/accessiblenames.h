#pragma once

// What screen readers are told of the program's controls.
namespace AccessibleNames {

// On Linux Qt names a combo box by the text it holds, which tells a screen reader what is
// chosen but not what for. Once this is called, a combo box is named by its accessible name,
// or else by the label whose buddy it is, and its text is its value. Called by every window
// with combo boxes before it makes the first one (a widget's accessible is made at its first
// accessibility event, and kept); once in the run is enough.
void install();

} // namespace AccessibleNames
