// Zephan.dll
