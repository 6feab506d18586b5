// Dornik.dll
