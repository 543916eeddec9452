// GBK, the code page of the game's data texts: conversion at the edges, lengths for layout.
// Inside the program every text is UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 → GBK bytes; nothing when a character has no GBK form or the text is not UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// GBK bytes → UTF-8; nothing when the bytes are not valid GBK.
std::optional<std::string> GbkToUtf8(std::string_view gbk);

// The text's length in GBK bytes (a Chinese character 2, ASCII 1), as the roster's padding and
// the name rules count it. A character without a GBK form counts 1, as the replacement '?'
// the system code page would write for it.
int GbkLength(std::string_view utf8);

// True when every character of the UTF-8 text has a GBK form.
bool IsGbkText(std::string_view utf8);

}  // namespace platform
