// Keeps the library buildable until its first real source lands; delete it then.
