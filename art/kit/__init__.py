"""The drawing kit: colours, shapes, lettering and the parts that several pictures share."""
