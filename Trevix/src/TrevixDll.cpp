// Trevix.dll
