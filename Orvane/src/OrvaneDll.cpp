// Orvane.dll
