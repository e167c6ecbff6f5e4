# Copies the starter data into a data root, leaving out the files that only
# document it.
file(COPY ${SOURCE}/ DESTINATION ${DEST}
     PATTERN "CMakeLists.txt" EXCLUDE
     PATTERN "SOURCES.md" EXCLUDE
     PATTERN "licenses" EXCLUDE)
