#pragma once
#include <pugixml.hpp>

#include <cstddef>
#include <string>

// Collects what the XML library writes into one byte string.
class xml_string_writer : public pugi::xml_writer
{
public:
    // Appends size bytes at data to result.
    void write(const void* data, size_t size) override;

    std::string result;
};
