#pragma once

#include <functional>
#include <memory>

class PageList;
class SKTDocument;

// A page goes out as stored. Every output of a page (its exports, publishing, the previews, printing, mail,
// sharing) takes the page through here before anything of it is written or sent: a page whose document
// another program, another running copy above all, stored since the window read it goes out as that program
// stored it, read again when the window holds no edit of it; a window that holds an edit asks as a save
// asks. An output that ends here, by the user's choice or a failure, says that it did nothing.
//
// What an output asks before it writes is asked here too, so that the page goes out as stored at the moment
// it is written: the output's checks read the page as stored, its panel comes after them, and once both are
// answered the page is taken again; a page stored anew while they were open goes out as stored then, its
// checks made again of it.
namespace PageAsStored {

// What the output would have done, for the alert that says it did nothing.
enum class Output { Export, Publish, Preview, Print, Mail, Share };

// What an output asks before it writes; either may be none. False from either ends the output, which the
// step that returned false tells the user of if anything.
struct Asking {
    // What the output checks of the page that goes out and the questions that name it (a form's response
    // address, the confirmation naming what is sent): asked again of a page stored anew meanwhile.
    std::function<bool()> checks = {};
    // Where the page goes (the save, open or print panel): asked once.
    std::function<bool()> panel = {};
};

// What keeps other running copies from writing the project's pages while an output that took them writes
// them: an output that goes on writing once it took its pages (a run of sheets, an upload) keeps it until
// its end.
using Hold = std::shared_ptr<void>;

// The page the document shows, as the output takes it once it has asked what it asks; false when the
// output ends (the user was told).
bool page(SKTDocument& document, Output output, const Asking& asking = {});

// Every page of the website, as an output that reads each page from its document takes them once it has
// asked what it asks: the pages the folder holds then, under their names there, whatever other programs
// added, renamed or removed since the list was read (the page list follows the folder first); the page shown
// as page() takes it, and saved besides when it holds an edit; every other page unpacked again where another
// program stored its document since this window unpacked it. The pages are taken once no other running
// copy's merge writes copies into the folder: the output waits for it, saying so with a count and a Cancel,
// and from then on another copy's merge waits for the output while `held` is kept (until the call returns
// without it). False when the output ends.
bool website(SKTDocument& document, PageList& pages, Output output, const Asking& asking = {},
             Hold* held = nullptr);

// Every page of the project as website() takes them, for an output that draws the page shown from the
// window as the user sees it: the page shown is taken as page() takes it, an edit of it not saved.
bool project(SKTDocument& document, PageList& pages, Output output, const Asking& asking = {},
             Hold* held = nullptr);

// The website's pages other than the one the document shows, unpacked again where another program stored
// their documents since this window unpacked them, their tiles showing them so; false when the output ends.
bool otherPages(SKTDocument& document, PageList& pages, Output output);

} // namespace PageAsStored
