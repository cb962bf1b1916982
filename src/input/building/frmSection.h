#pragma once
// The input window of one section of the building (walls, heights, roof, attachment, sketch). There is
// one window per opened section, bound to it through the section's ParentFrom.
namespace brv {

class Form;
class claDataSatBdg;

// Opens the window of the section (a new window bound to it, loaded and shown), or brings its open
// window forward. Returns the window, or none when it could not be opened.
Form* ShowSectionWindow(claDataSatBdg& section);

}  // namespace brv
