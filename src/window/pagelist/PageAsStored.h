#pragma once

class PageList;
class SKTDocument;

// A page goes out as stored. Every output of a page (its exports, publishing, the previews, printing, mail,
// sharing) takes the page through here before anything of it is written or sent: a page whose document
// another program, another running copy above all, stored since the window read it goes out as that program
// stored it, read again when the window holds no edit of it; a window that holds an edit asks as a save
// asks. An output that ends here, by the user's choice or a failure, says that it did nothing.
namespace PageAsStored {

// What the output would have done, for the alert that says it did nothing.
enum class Output { Export, Publish, Preview, Print, Mail, Share };

// The page the document shows, as the output takes it; false when the output ends (the user was told).
bool page(SKTDocument& document, Output output);

// Every page of the website the page list shows, as an output that reads each page from its document takes
// them: the page shown as page() takes it, and saved besides when it holds an edit; every other page unpacked
// again where another program stored its document since this window unpacked it. False when the output ends.
bool website(SKTDocument& document, const PageList& pages, Output output);

// The website's pages other than the one the document shows, unpacked again where another program stored
// their documents since this window unpacked them; false when the output ends.
bool otherPages(SKTDocument& document, const PageList& pages, Output output);

} // namespace PageAsStored
