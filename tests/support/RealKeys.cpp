/*
 * Types key combinations through the X test extension, whose functions are looked up at run time.
 * The first call of xtest() loads the libraries and opens a display connection, which later calls
 * share. A null display stands for a failed load at whatever step, and type() does not check for
 * it, so available() has to have answered true first.
 */
#include "support/RealKeys.h"

#include <QGuiApplication>

#include <dlfcn.h>

// The X test extension, loaded where it is used: its headers need not be installed for the tests to build.
namespace {

struct XTest {
    using OpenDisplay = void* (*)(const char*);
    using StringToKeysym = unsigned long (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeKeyEvent = int (*)(void*, unsigned int, int, unsigned long);
    using Flush = int (*)(void*);

    void* display = nullptr;
    StringToKeysym stringToKeysym = nullptr;
    KeysymToKeycode keysymToKeycode = nullptr;
    FakeKeyEvent fakeKeyEvent = nullptr;
    Flush flush = nullptr;

    XTest()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !xtst)
            return;
        const auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        stringToKeysym = reinterpret_cast<StringToKeysym>(dlsym(x11, "XStringToKeysym"));
        keysymToKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        fakeKeyEvent = reinterpret_cast<FakeKeyEvent>(dlsym(xtst, "XTestFakeKeyEvent"));
        // The display is opened last, so one that is not null also means that the function
        // pointers can be called.
        if (open && stringToKeysym && keysymToKeycode && flush && fakeKeyEvent)
            display = open(nullptr);
    }

    unsigned int keycode(const QString& name) const
    {
        // Names outside this table go to X as they are.
        static const QHash<QString, QString> held = {{QStringLiteral("ctrl"), QStringLiteral("Control_L")},
                                                     {QStringLiteral("alt"), QStringLiteral("Alt_L")},
                                                     {QStringLiteral("shift"), QStringLiteral("Shift_L")}};
        return keysymToKeycode(display, stringToKeysym(held.value(name, name).toLatin1().constData()));
    }
};

XTest& xtest()
{
    static XTest loaded;
    return loaded;
}

} // namespace

namespace RealKeys {

bool available()
{
    // The platform is asked first, so the X libraries are not loaded on another one.
    return QGuiApplication::platformName() == QLatin1String("xcb") && xtest().display;
}

void type(const QStringList& keys)
{
    XTest& x = xtest();
    for (const QString& key : keys) {
        QList<unsigned int> codes;
        for (const QString& part : key.split(u'+'))
            codes << x.keycode(part);
        for (unsigned int code : codes)
            x.fakeKeyEvent(x.display, code, 1, 0);
        // Released in reverse: "ctrl+a" goes down as Control_L, a and comes up as a, Control_L, so
        // the modifier is held around the key.
        for (auto code = codes.crbegin(); code != codes.crend(); ++code)
            x.fakeKeyEvent(x.display, *code, 0, 0);
    }
    // Xlib may keep requests in its buffer; the flush sends them now.
    x.flush(x.display);
}

} // namespace RealKeys
