"""The asset build: drawing, sheets, sounds, fonts, texts and word lists for the folders under assets/."""
