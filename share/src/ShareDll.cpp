// share.dll
