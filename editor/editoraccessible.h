#pragma once

// Screen readers reach the editor's text through an accessible of the program's own. The
// component's own one counts characters from the start of the document on every caret move
// and every edit, which makes typing in a large document slow; this one uses the line index.
namespace EditorAccessible {

// Makes the program's accessible the one created for every editing component. Called once
// the first component exists, so that it is asked before the component's own factory.
void install();

} // namespace EditorAccessible
