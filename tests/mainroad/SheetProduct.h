#pragma once

#include <ostream>

// A product that prints on sheets (labels, cards, envelopes), with the template a road starts from: its
// category in the chooser and the start of its thumbnail's name.
struct SheetProduct {
    const char* name;
    const char* category;
    const char* thumbnail;
};

// Test names and failures name the product.
inline void PrintTo(const SheetProduct& product, std::ostream* os)
{
    *os << product.name;
}
