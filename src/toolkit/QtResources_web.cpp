// SPDX-License-Identifier: MIT
// Qt's own resources that a web page leaves out (see src/CMakeLists.txt): the common style's images and the
// About Qt box's logo.
//
// QApplication registers both itself, by name, so a static program links them whenever it links Qt's Widgets,
// and the linker keeps every byte: the common style's 200 images alone are a third of a megabyte that every
// learner would download, and no compression shrinks them. These stand in for Qt's registrations, so that the
// linker never takes Qt's, and the few images the page can show (the message boxes' icons) come in a resource
// of the program's own, at the same paths.

int qInitResources_qstyle()
{
    return 1;
}

int qInitResources_qmessagebox()
{
    return 1;
}
